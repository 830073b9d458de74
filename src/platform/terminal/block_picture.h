// A picture shown in a text terminal with Unicode quadrant characters: each
// cell holds 2 x 2 picture points in two colours, its foreground and its
// background. Quadrants rather than sextants (2 x 3): they belong to the
// block elements every terminal font has had for decades, where sextants
// are recent and often missing or drawn with gaps; and four points in two
// colours lose a colour less often than six. Text too small to be read in
// those points is written as characters at its cells instead.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/framebuffer.h"
#include "platform/terminal/colour_map.h"

namespace platform {

struct BlockCell {
    std::uint8_t quadrants = 0;  // foreground points: 1 upper left, 2 upper right, 4 lower left, 8 lower right
    std::uint8_t fg = 0, bg = 0;
    std::uint8_t character = 0;  // not 0: this code page 437 character in fg on bg, no quadrants
    bool operator==(const BlockCell&) const = default;
};

struct BlockGrid {
    int rows = 0, cols = 0;
    std::vector<BlockCell> cells;
    const BlockCell& at(int row, int col) const { return cells[std::size_t(row * cols + col)]; }
    bool operator==(const BlockGrid&) const = default;
};

// The picture scaled to rows x cols cells; each of its texts under
// kLegibleRows rows tall is written as characters, from the cell nearest to
// the top-left corner of its first character, over blank cells where its
// letters were.
inline constexpr int kLegibleRows = 3;
BlockGrid block_grid(const Framebuffer& picture, int rows, int cols);

// The cell of four points' colours (upper left, upper right, lower left,
// lower right): the two most frequent, the others drawn in the nearer of
// the two. The background is kept among the eight normal colours, which
// every terminal has as backgrounds.
BlockCell block_cell(const std::uint8_t (&points)[4]);

// The UTF-8 character of a cell's quadrants.
const char* quadrant_glyph(std::uint8_t quadrants);

// The bytes that bring the terminal from `shown` (none: not known, so the
// screen is cleared and every cell drawn) to `next`, at its top-left corner.
std::string render_blocks(const BlockGrid* shown, const BlockGrid& next, ColourDepth depth);

}  // namespace platform
