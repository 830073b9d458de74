/*
 * Samples a picture at two points across and two down per cell, reduces each four to a glyph and
 * two colours, and writes terminal bytes for the cells that differ from the grid shown. The cursor
 * and attribute are tracked between cells so that each is sent as a change from the last.
 */
#include "platform/terminal/block_picture.h"

#include <array>

#include "platform/graphics/palette.h"
#include "platform/terminal/cell_renderer.h"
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
    grid.cells.reserve(std::size_t(rows * cols));
    const double sx = picture.width() / (2.0 * cols), sy = picture.height() / (2.0 * rows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            std::uint8_t points[4];
            for (int i = 0; i < 4; ++i) {
                // Bit 0 of i picks the right column and bit 1 the lower row, matching the quadrant
                // bits.
                const double x = (2 * c + (i & 1)) * sx, y = (2 * r + (i >> 1)) * sy;
                points[i] = std::uint8_t(sample_area(picture, x, y, x + sx, y + sy));
            }
            grid.cells.push_back(block_cell(points));
        }
    }
    return grid;
}

std::string render_blocks(const BlockGrid* shown, const BlockGrid& next, ColourDepth depth) {
    std::string out;
    TerminalState s;
    // A grid of another size cannot be compared cell by cell, so it is treated like an unknown
    // screen.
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
            out += quadrant_glyph(cell.quadrants);
            s.attr = attr_of(cell);
            s.row = r;
            s.col = c + 1 < next.cols ? c + 1 : -1;
            if (s.col < 0) s.row = -1;  // at the right edge the terminal may or may not wrap
        }
    }
    return out;
}

}  // namespace platform
