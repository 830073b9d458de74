/*
 * Pins the bytes sent to a terminal to turn one screen buffer into another. Tests build buffers
 * with blank_screen and put, then compare the output of render_screen or cursor_move with exact
 * strings; the menu test limits the length instead. TerminalState goes by reference through
 * successive render_screen calls and holds what is known of the terminal, so calls for one
 * terminal must share one state and run in paint order.
 */
#include <functional>

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "platform/terminal/cell_renderer.h"
#include "support/main_menu_items.h"

namespace {

using platform::ColourDepth;
using platform::RenderStyle;
using platform::TerminalState;
using platform::VideoBuffer;

// Fills one cell per code page byte, not per UTF-8 byte, so the three-byte "═" moves col on by
// one. Nothing here wraps at the end of a row; callers keep the text inside it.
void put(VideoBuffer& v, int row, int col, std::string_view utf8, std::uint8_t attr) {
    for (char ch : platform::utf8_to_cp437(utf8)) v.at(row, col++) = {static_cast<std::uint8_t>(ch), attr};
}

VideoBuffer blank_screen() {
    VideoBuffer v;
    v.clear(7);
    v.cursor_visible = false;
    return v;
}

struct RenderCase {
    const char* what;
    // Row, column, attribute and cursor visibility, in that order. Rows and columns count from 0
    // but escape sequences from 1, so cell (5, 10) is addressed as 6;11.
    TerminalState before;
    std::function<void(VideoBuffer&)> change;
    std::string expected;
};

TEST(CellRenderer, SendsOnlyWhatChangedWithTheShortestMoves) {
    const TerminalState home_in_grey{0, 0, 7, false};
    // In the short gap case the cursor stands at column 11 after "a", and two spaces cost 2 bytes
    // where a jump costs 4. In the other-colour case "b" goes out before "x", so the row needs one
    // colour change rather than two.
    const RenderCase cases[] = {
        {"no change", home_in_grey, [](VideoBuffer&) {}, ""},
        {"one cell", home_in_grey, [](VideoBuffer& v) { put(v, 5, 10, "X", 7); }, "\x1b[6;11HX"},
        {"a new attribute only", home_in_grey, [](VideoBuffer& v) { v.at(5, 10).attr = 0x1F; },
         "\x1b[6;11H\x1b[97;44m "},
        {"the next cell along", {5, 10, 7, false}, [](VideoBuffer& v) { put(v, 5, 10, "ab", 7); }, "ab"},
        {"a short gap is rewritten, not jumped", home_in_grey,
         [](VideoBuffer& v) { put(v, 3, 10, "a", 7), put(v, 3, 13, "b", 7); }, "\x1b[4;11Ha  b"},
        {"a gap of another colour is jumped", home_in_grey,
         [](VideoBuffer& v) { put(v, 3, 10, "a", 7), put(v, 3, 11, "x", 0x1F), put(v, 3, 12, "b", 7); },
         "\x1b[4;11Ha\x1b[Cb\b\b\x1b[97;44mx"},
        {"the start of the next row", {5, 40, 7, false}, [](VideoBuffer& v) { put(v, 6, 0, "c", 7); }, "\n\rc"},
        {"past the right edge the column is not known", home_in_grey,
         [](VideoBuffer& v) { put(v, 5, 78, "ab", 7), put(v, 6, 0, "c", 7), put(v, 6, 20, "d", 7); },
         "\x1b[6;79Hab\n\rc\x1b[21Gd"},
        {"a row up in the same column", {9, 30, 7, false}, [](VideoBuffer& v) { put(v, 8, 30, "u", 7); }, "\x1bMu"},
        {"box glyphs in UTF-8", home_in_grey, [](VideoBuffer& v) { put(v, 0, 0, "╔═╗", 7); }, "╔═╗"},
        {"the cursor shown where it stands", {5, 10, 7, false},
         [](VideoBuffer& v) { v.cursor_visible = true, v.cursor_row = 5, v.cursor_col = 12; }, "\x1b[2C\x1b[?25h"},
        {"the cursor hidden before drawing", {5, 10, 7, true}, [](VideoBuffer& v) { put(v, 5, 10, "z", 7); },
         "\x1b[?25lz"},
        {"an unknown terminal is told everything", {},
         [](VideoBuffer& v) { put(v, 0, 0, "q", 0x1F); }, "\x1b[?25l\x1b[H\x1b[0;97;44mq"},
    };
    for (const RenderCase& c : cases) {
        SCOPED_TRACE(c.what);
        const VideoBuffer shown = blank_screen();
        VideoBuffer next = shown;
        c.change(next);
        TerminalState state = c.before;
        EXPECT_EQ(platform::render_screen(&shown, next, RenderStyle{}, state), c.expected);
        // Silence here depends on the first call having updated state: a stale one would make the
        // cursor-shown case send its move and show sequence again.
        EXPECT_EQ(platform::render_screen(&next, next, RenderStyle{}, state), "") << "and nothing more after it";
    }
}

TEST(CellRenderer, FirstPaintClearsAndDrawsEveryCell) {
    VideoBuffer next = blank_screen();
    put(next, 0, 0, "Hi", 0x1F);
    next.cursor_visible = true, next.cursor_row = 24, next.cursor_col = 79;
    // Attributes are reset before the clear because many terminals erase with the current
    // background colour.
    std::string expected = "\x1b[0m\x1b[H\x1b[2J\x1b[0;97;44mHi\x1b[37;40m" + std::string(78, ' ');
    for (int row = 1; row < VideoBuffer::kRows; ++row) expected += "\n\r" + std::string(80, ' ');
    // Writing the last column leaves the cursor column unknown, so column 80 is set outright
    // although the last blank was drawn there.
    expected += "\x1b[80G\x1b[?25h";
    TerminalState state;
    EXPECT_EQ(platform::render_screen(nullptr, next, RenderStyle{}, state), expected);
}

TEST(CellRenderer, CursorMovesTakeTheFewestBytes) {
    struct Move {
        int from_row, from_col, to_row, to_col;
        std::string_view expected;
    };
    // A coordinate of -1 is unknown, which rules out relative moves along that axis. A line feed
    // counts as straight down with the column kept. From (5, 40) to (20, 3) the absolute form
    // takes 7 bytes, while 15 rows down and then a column set would take 5 + 4 = 9.
    const Move moves[] = {
        {5, 10, 5, 10, ""},         {5, 10, 5, 11, "\x1b[C"},    {5, 10, 5, 30, "\x1b[31G"},
        {5, 10, 5, 8, "\b\b"},      {5, 10, 5, 0, "\r"},         {5, 40, 5, 2, "\x1b[3G"},
        {5, 10, 6, 10, "\n"},       {5, 10, 7, 10, "\n\n"},      {5, 10, 9, 10, "\x1b[4B"},
        {5, 10, 4, 10, "\x1bM"},    {5, 10, 2, 10, "\x1b[3A"},   {5, 10, 6, 4, "\n\x1b[5G"},
        {5, -1, 5, 20, "\x1b[21G"}, {5, -1, 6, 0, "\n\r"},       {-1, -1, 0, 0, "\x1b[H"},
        {-1, -1, 9, 0, "\x1b[10H"}, {-1, -1, 9, 4, "\x1b[10;5H"}, {5, 40, 20, 3, "\x1b[21;4H"},
    };
    for (const Move& m : moves)
        EXPECT_EQ(platform::cursor_move(m.from_row, m.from_col, m.to_row, m.to_col), m.expected)
            << m.from_row << "," << m.from_col << " -> " << m.to_row << "," << m.to_col;
}

// The main menu as the program draws it: a box in the menu box colour and
// twenty items in three columns in the menu text colour, one under the bar.
constexpr std::uint8_t kBoxColour = 3, kTextColour = 14, kSelectedColour = 48;

VideoBuffer main_menu(int highlighted) {
    VideoBuffer v = blank_screen();
    put(v, 7, 2, "╔" + [] { std::string s; for (int i = 0; i < 74; ++i) s += "═"; return s; }() + "╗", kBoxColour);
    for (int row = 8; row <= 14; ++row) put(v, row, 2, "║", kBoxColour), put(v, row, 77, "║", kBoxColour);
    // Items run along the rows, three to a row: item 5 lands at row 8 + 4 / 3 = 9, column 4 + 1 *
    // 24 = 28. Down is therefore 3 more and Right 1 more.
    for (int item = 1; item <= 20; ++item)
        put(v, 8 + (item - 1) / 3, 4 + (item - 1) % 3 * 24, kMainMenuItems[item - 1],
            item == highlighted ? kSelectedColour : kTextColour);
    return v;
}

TEST(CellRenderer, MovingTheMenuHighlightCostsFewBytes) {
    struct HighlightMove {
        int from, to;
    };
    // Down in each column, Up back, and Right along a row; the widest items included.
    const HighlightMove moves[] = {{1, 4}, {4, 1}, {2, 5}, {3, 6}, {6, 3}, {1, 2}, {12, 15}};
    for (const ColourDepth depth : {ColourDepth::sixteen, ColourDepth::xterm256}) {
        const RenderStyle style{depth, true};
        for (const HighlightMove& m : moves) {
            SCOPED_TRACE("item " + std::to_string(m.from) + " to " + std::to_string(m.to));
            const VideoBuffer before = main_menu(m.from), after = main_menu(m.to);
            TerminalState state;
            // The output is dropped; the call is needed to bring state to what a terminal holds
            // after the first menu.
            platform::render_screen(nullptr, before, style, state);
            const std::string bytes = platform::render_screen(&before, after, style, state);
            const std::size_t changed_cells = kMainMenuItems[m.from - 1].size() + kMainMenuItems[m.to - 1].size();
            // one jump from anywhere (8 bytes at most), one to the other item (5), two colour changes (8 each)
            EXPECT_LE(bytes.size(), changed_cells + 29) << testing::PrintToString(bytes);
            if (m.from == 1 && m.to == 4) {
                EXPECT_LE(bytes.size(), 70u) << "Down from the first item";
            }
        }
    }
}

}  // namespace
