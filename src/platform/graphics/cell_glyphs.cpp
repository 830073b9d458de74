/*
 * Draws one code page 437 character into a pixel cell as filled rectangles. The code picks the
 * path: 0xB3 to 0xDA is looked up as four arms and drawn by draw_lines, 0xDB to 0xDF as a
 * rectangle measured in half cells, and a code outside both ranges draws nothing. The cell is not
 * cleared here, so the caller paints the background first. Clipping at the picture's edge is left
 * to Framebuffer::fill.
 */
#include "platform/graphics/cell_glyphs.h"

#include <array>
#include <vector>

namespace platform {
namespace {

// How a line-drawing character leaves its cell on each side: no line, a
// single line or a double line.
enum Arm : std::uint8_t { none, single, twin };
struct Arms {
    Arm up, down, left, right;
};

// Code page 437, 0xB3 to 0xDA.
constexpr std::uint8_t kFirstLine = 0xB3;
// Indexed by the code minus 0xB3, so the order of the entries is the mapping: 0xC9 is entry 22,
// {none, twin, none, twin}, a double line going down and right.
constexpr std::array<Arms, 40> kLineArms = {{
    {single, single, none, none},   {single, single, single, none}, {single, single, twin, none},
    {twin, twin, single, none},     {none, twin, single, none},     {none, single, twin, none},
    {twin, twin, twin, none},       {twin, twin, none, none},       {none, twin, twin, none},
    {twin, none, twin, none},       {twin, none, single, none},     {single, none, twin, none},
    {none, single, single, none},   {single, none, none, single},   {single, none, single, single},
    {none, single, single, single}, {single, single, none, single}, {none, none, single, single},
    {single, single, single, single}, {single, single, none, twin}, {twin, twin, none, single},
    {twin, none, none, twin},       {none, twin, none, twin},       {twin, none, twin, twin},
    {none, twin, twin, twin},       {twin, twin, none, twin},       {none, none, twin, twin},
    {twin, twin, twin, twin},       {single, none, twin, twin},     {twin, none, single, single},
    {none, single, twin, twin},     {none, twin, single, single},   {twin, none, none, single},
    {single, none, none, twin},     {none, single, none, twin},     {none, twin, none, single},
    {twin, twin, single, single},   {single, single, twin, twin},   {single, none, single, none},
    {none, single, none, single},
}};

// The block characters 0xDB to 0xDF as parts of the cell: (left, top,
// right, bottom) in halves.
struct Block {
    std::uint8_t ch;
    int left, top, right, bottom;
};
constexpr std::array<Block, 5> kBlocks = {{
    {0xDB, 0, 0, 2, 2}, {0xDC, 0, 1, 2, 2}, {0xDD, 0, 0, 1, 2}, {0xDE, 1, 0, 2, 2}, {0xDF, 0, 0, 2, 1},
}};

// Pixel columns or rows for a pair of opposite arms: around centre 3 a double line gives 2 and 4,
// a single one 3, no line an empty list. draw_lines takes front and back as the outermost lines,
// so the values must stay in rising order.
std::vector<int> offsets(Arm a, Arm b, int centre) {
    if (a == twin || b == twin) return {centre - 1, centre + 1};
    if (a == single || b == single) return {centre};
    return {};
}

void draw_lines(Framebuffer& picture, PixelRect cell, Arms arms, int colour) {
    const int cx = cell.left + 3, cy = cell.top + cell.height() / 2;
    // A vertical line ends on the farther horizontal one, so that corners and joins meet.
    const std::vector<int> columns = offsets(arms.up, arms.down, cx);
    const std::vector<int> rows = offsets(arms.left, arms.right, cy);
    const int row_top = rows.empty() ? cy : rows.front(), row_bottom = rows.empty() ? cy : rows.back();
    const int col_left = columns.empty() ? cx : columns.front(), col_right = columns.empty() ? cx : columns.back();
    auto vertical = [&](Arm arm, int from, int to) {
        for (int x : offsets(arm, none, cx)) picture.fill({x, from, x + 1, to}, colour);
    };
    auto horizontal = [&](Arm arm, int from, int to) {
        for (int y : offsets(arm, none, cy)) picture.fill({from, y, to, y + 1}, colour);
    };
    // Arms run through the centre to the farther crossing line. For 0xC9 in an 8 by 14 cell at (0,
    // 0) the columns are 2 and 4 and the rows 6 and 8: both columns start at row 6 and both rows
    // at column 2, which closes the corner. The + 1 is needed because a rectangle leaves out its
    // end.
    vertical(arms.up, cell.top, row_bottom + 1);
    vertical(arms.down, row_top, cell.bottom);
    horizontal(arms.left, cell.left, col_right + 1);
    horizontal(arms.right, col_left, cell.right);
}

}  // namespace

void draw_cell_glyph(Framebuffer& picture, PixelRect cell, std::uint8_t cp437, int colour) {
    if (cp437 >= kFirstLine && cp437 < kFirstLine + kLineArms.size()) {
        draw_lines(picture, cell, kLineArms[cp437 - kFirstLine], colour);
        return;
    }
    for (const Block& b : kBlocks) {
        if (b.ch != cp437) continue;
        const int hw = cell.width() / 2, hh = cell.height() / 2;
        // Far edges come from the cell, not from twice the half, because halves round down: in a
        // cell 13 pixels high 0xDF fills the upper 6 rows and 0xDC the lower 7, so no row is
        // missed.
        picture.fill({cell.left + b.left * hw, cell.top + b.top * hh, b.right == 2 ? cell.right : cell.left + hw,
                      b.bottom == 2 ? cell.bottom : cell.top + hh},
                     colour);
    }
}

}  // namespace platform
