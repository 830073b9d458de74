#include "platform/terminal/block_picture.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/graphics/palette.h"
#include "platform/terminal/cell_renderer.h"
#include "platform/terminal/glyphs.h"
#include "platform/terminal/picture_sampling.h"

namespace platform {
namespace {

// Indexed by the quadrant bits: 6 = 2 + 4 is upper right and lower left, "▞".
constexpr std::array<const char*, 16> kQuadrantGlyphs = {
    " ", "▘", "▝", "▀", "▖", "▌", "▞", "▛", "▗", "▚", "▐", "▜", "▄", "▙", "▟", "█",
};

int distance(int a, int b) {
    const Rgb x = kVgaPalette[std::size_t(a)], y = kVgaPalette[std::size_t(b)];
    return (x.r - y.r) * (x.r - y.r) + (x.g - y.g) * (x.g - y.g) + (x.b - y.b) * (x.b - y.b);
}

std::uint8_t attr_of(const BlockCell& c) { return static_cast<std::uint8_t>(c.fg | (c.bg << 4)); }

// Writes a small text as characters: its letters' cells go blank, then its
// characters, blanks included, follow one another along the row nearest to
// its top, clipped at the grid's edges. A new colour thus sends the text's
// characters in one run.
void write_text(BlockGrid& grid, const PictureText& text, double cell_width, double cell_height) {
    auto index = [&](int row, int col) { return std::size_t(row) * std::size_t(grid.cols) + std::size_t(col); };
    const int top = std::max(0, int(text.area.top / cell_height));
    const int bottom = std::min(grid.rows, int(std::ceil(text.area.bottom / cell_height)));
    const int left = std::max(0, int(text.area.left / cell_width));
    const int right = std::min(grid.cols, int(std::ceil(text.area.right / cell_width)));
    for (int r = top; r < bottom; ++r)
        for (int c = left; c < right; ++c) grid.cells[index(r, c)] = BlockCell{};
    const int row = int(std::lround(text.area.top / cell_height));
    if (row < 0 || row >= grid.rows) return;
    int col = int(std::lround(text.area.left / cell_width));
    for (const char ch : text.cp437) {
        if (col >= 0 && col < grid.cols) grid.cells[index(row, col)] = BlockCell{0, text.colour, 0, std::uint8_t(ch)};
        ++col;
    }
}

}  // namespace

const char* quadrant_glyph(std::uint8_t quadrants) { return kQuadrantGlyphs[quadrants & 15]; }

BlockCell block_cell(const std::uint8_t (&points)[4]) {
    std::array<int, 16> count{};
    for (std::uint8_t p : points) ++count[p & 15];
    // Only a strictly greater count displaces the upper left colour, so it wins ties: points 4, 2,
    // 2, 4 give background 4, foreground 2 and quadrants 6.
    int first = points[0] & 15;
    for (int c = 0; c < 16; ++c)
        if (count[std::size_t(c)] > count[std::size_t(first)]) first = c;
    int second = -1;
    for (int c = 0; c < 16; ++c)
        if (c != first && count[std::size_t(c)] > 0 && (second < 0 || count[std::size_t(c)] > count[std::size_t(second)]))
            second = c;
    // A single colour is drawn as a full foreground block, because a background would lose its
    // bright bit below.
    if (second < 0) return first == 0 ? BlockCell{} : BlockCell{15, std::uint8_t(first), 0};
    BlockCell cell{0, std::uint8_t(second), std::uint8_t(first)};
    for (int i = 0; i < 4; ++i) {
        const int p = points[i] & 15;
        // A third or fourth colour at equal distance from both goes to the background.
        if (p == second || (p != first && distance(p, second) < distance(p, first))) cell.quadrants |= std::uint8_t(1 << i);
    }
    // Swapping the colours and inverting the quadrants keeps the picture: quadrants 3 in 1 on 12
    // become quadrants 12 in 12 on 1.
    if (cell.bg > 7 && cell.fg <= 7) cell = {std::uint8_t(~cell.quadrants & 15), cell.bg, cell.fg};
    cell.bg &= 7;  // two bright colours in one cell: the background shows its normal twin
    return cell;
}

BlockGrid block_grid(const Framebuffer& picture, int rows, int cols) {
    BlockGrid grid{rows, cols, {}};
    grid.cells.reserve(std::size_t(rows) * std::size_t(cols));
    const double sx = picture.width() / (2.0 * cols), sy = picture.height() / (2.0 * rows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            std::uint8_t points[4];
            for (int i = 0; i < 4; ++i) {
                const double x = (2 * c + (i & 1)) * sx, y = (2 * r + (i >> 1)) * sy;
                points[i] = std::uint8_t(sample_area(picture, x, y, x + sx, y + sy));
            }
            grid.cells.push_back(block_cell(points));
        }
    }
    const double cell_width = double(picture.width()) / cols, cell_height = double(picture.height()) / rows;
    for (const PictureText& text : picture.texts())
        if (text.area.height() < kLegibleRows * cell_height) write_text(grid, text, cell_width, cell_height);
    return grid;
}

std::string render_blocks(const BlockGrid* shown, const BlockGrid& next, ColourDepth depth) {
    std::string out;
    TerminalState s;
    if (!shown || shown->rows != next.rows || shown->cols != next.cols) {
        shown = nullptr;
        out = "\x1b[?25l\x1b[0m\x1b[H\x1b[2J";
        s.row = s.col = 0;
    }
    for (int r = 0; r < next.rows; ++r) {
        for (int c = 0; c < next.cols; ++c) {
            const BlockCell& cell = next.at(r, c);
            if (shown && shown->at(r, c) == cell) continue;
            out += cursor_move(s.row, s.col, r, c);
            out += sgr_change(s.attr, attr_of(cell), depth);
            out += cell.character ? glyph_bytes(cell.character, true) : quadrant_glyph(cell.quadrants);
            s.attr = attr_of(cell);
            s.row = r;
            s.col = c + 1 < next.cols ? c + 1 : -1;
            if (s.col < 0) s.row = -1;  // at the right edge the terminal may or may not wrap
        }
    }
    return out;
}

}  // namespace platform
