#include "winkit/screen.h"

#include <algorithm>
#include <string>

#include "common/number_format.h"
#include "platform/cp437.h"
#include "platform/machine.h"

namespace {

platform::VideoBuffer& video() { return platform::machine().video; }

// In a graphics mode the BIOS draws text into the picture instead of the cells.
platform::GraphicsAdapter* graphics_mode() {
    auto& adapter = platform::machine().graphics;
    return adapter.in_graphics() ? &adapter : nullptr;
}

struct BoxGlyphs {
    const char* top_left;
    const char* top_right;
    const char* bottom_left;
    const char* bottom_right;
    const char* horizontal;
    const char* vertical;
};

constexpr BoxGlyphs kBoxStyles[] = {
    {"╔", "╗", "╚", "╝", "═", "║"},  // 1 double
    {"┌", "┐", "└", "┘", "─", "│"},  // 2 single
    {"╓", "╖", "╙", "╜", "─", "║"},  // 3 double vertical, single horizontal
    {"╒", "╕", "╘", "╛", "═", "│"},  // 4 single vertical, double horizontal
    {"█", "█", "█", "█", "█", "█"},  // 5 solid
    {"■", "■", "■", "■", "■", "■"},  // 6 square
};

// Code page 437 has one byte per character, so the first converted byte is the whole glyph; a text
// that converts to nothing gives a space.
unsigned char glyph(std::string_view utf8) {
    const std::string b = platform::utf8_to_cp437(utf8);
    return b.empty() ? ' ' : static_cast<unsigned char>(b[0]);
}

void put_glyph(int row, int col, int attr, std::string_view utf8) {
    set_cursor(row, col);
    write_cells(attr, 1, glyph(utf8));
}

}  // namespace

void set_cursor(int row, int col) {
    video().cursor_row = row;
    video().cursor_col = col;
}

// Clips at the right edge and never wraps: on 80 columns, a count of 5 at column 78 writes columns
// 78 and 79. A count of zero or less writes nothing.
void write_cells(int attr, int count, unsigned char ch) {
    auto& v = video();
    if (auto* adapter = graphics_mode()) {
        for (int i = 0; i < count && v.cursor_col + i < platform::VideoBuffer::kCols; ++i)
            adapter->write_cell(v.cursor_row, v.cursor_col + i, ch, attr);
        return;
    }
    // Checking the first cell is enough: the row is fixed, and the loop bound stops the growing
    // column at the edge.
    if (!platform::VideoBuffer::inside(v.cursor_row, v.cursor_col)) return;
    for (int i = 0; i < count && v.cursor_col + i < platform::VideoBuffer::kCols; ++i)
        v.at(v.cursor_row, v.cursor_col + i) = {ch, static_cast<std::uint8_t>(attr & 0xFF)};
}

void write_cells(int attr, int count, std::string_view utf8_glyph) { write_cells(attr, count, glyph(utf8_glyph)); }

CellRead read_cell() {
    const auto& v = video();
    if (!platform::VideoBuffer::inside(v.cursor_row, v.cursor_col)) return {' ', 7};
    const auto& cell = v.at(v.cursor_row, v.cursor_col);
    return {cell.ch, cell.attr};
}

void set_cursor_visible(bool on) { video().cursor_visible = on; }

CursorPosition cursor_position() { return {video().cursor_row, video().cursor_col}; }

int text_width(std::string_view text) { return platform::text_width(text); }

// Cuts in code page 437, where a byte is a cell, so a multi-byte UTF-8 character is never split.
std::string fit_to_cells(std::string_view text, int max_cells) {
    if (platform::text_width(text) <= max_cells) return std::string(text);
    std::string cells = platform::utf8_to_cp437(text);
    // A negative width must become 0 here, or the cast would turn it into a huge size.
    cells.resize(static_cast<std::size_t>(std::max(max_cells, 0)));
    return platform::cp437_string_to_utf8(cells);
}

std::string cut_with_mark(std::string_view text, int max_cells) {
    if (platform::text_width(text) <= max_cells) return std::string(text);
    if (max_cells <= 0) return {};
    return fit_to_cells(text, max_cells - 1) + std::string(kCutMark);
}

namespace {

// Writes the text cell by cell, each in the colour colour_of gives for the
// colour the cell holds; returns the cells written.
template <class ColourOf>
int write_text(int row, int col, std::string_view text, ColourOf colour_of) {
    const std::string cells = platform::utf8_to_cp437(text);
    const int n = static_cast<int>(cells.size());
    for (int i = 0; i < n; ++i) {
        // The cursor goes to the target cell first, because read_cell and write_cells both work
        // there and the old colour must be read before it is overwritten.
        set_cursor(row, col + i);
        write_cells(colour_of(read_cell().attr), 1, static_cast<unsigned char>(cells[static_cast<std::size_t>(i)]));
    }
    return n;
}

}  // namespace

void put_text(int row, int col, int attr, std::string_view text) {
    const int n = write_text(row, col, text, [attr](int) { return attr; });
    set_cursor(row, col + n + 1);
}

void put_text_inside(int row, int col, int attr, std::string_view text, int last_col) {
    put_text(row, col, attr, cut_with_mark(text, std::min(last_col, kInsideRight) + 1 - col));
}

void put_console_text(int row, int col, std::string_view text) {
    const int n = write_text(row, col, text, [](int on_screen) { return on_screen; });
    set_cursor(row, col + n);
}

// Matches put_text_mid for odd widths and sits one column further right for even ones: width 13
// starts at 34 in both, width 10 at 36 here and 35 there.
void put_text_centred(int row, int attr, std::string_view text) {
    put_text(row, (80 - text_width(text)) / 2 + 1, attr, text);
}

void put_text_mid(int row, int attr, std::string_view text) { put_text(row, 40 - text_width(text) / 2, attr, text); }

void clear_region(int top, int left, int bottom, int right) {
    if (auto* adapter = graphics_mode()) {
        adapter->clear_cells(top, left, bottom, right);
        return;
    }
    auto& v = video();
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            if (platform::VideoBuffer::inside(r, c)) v.at(r, c) = {' ', 7};
}

void clear_screen() {
    clear_region(0, 0, 24, 79);
    set_cursor(0, 0);
}

// The frame lies outside the given size: top 3, left 2, height 17 and width 47 put the last corner
// at row 21, column 50. The inside is left as it was.
void draw_box(int top, int left, int attr, int height, int width, int style) {
    // Styles count from 1 and the table from 0; a style out of range, such as 0 or 7, is drawn as
    // the double box.
    if (style < 1 || style > 6) style = 1;
    const BoxGlyphs& g = kBoxStyles[style - 1];
    const int bottom = top + height + 1;
    const int right = left + width + 1;
    put_glyph(top, left, attr, g.top_left);
    for (int r = top + 1; r <= top + height; ++r) put_glyph(r, left, attr, g.vertical);
    put_glyph(bottom, left, attr, g.bottom_left);
    set_cursor(bottom, left + 1);
    write_cells(attr, width, g.horizontal);
    put_glyph(bottom, right, attr, g.bottom_right);
    for (int r = top + height; r >= top + 1; --r) put_glyph(r, right, attr, g.vertical);
    set_cursor(top, left + 1);
    write_cells(attr, width, g.horizontal);
    put_glyph(top, right, attr, g.top_right);
}

void kit_error(int number) {
    clear_screen();
    put_text(0, 0, 15, "WINKIT - Error #");
    // put_text leaves the cursor one cell past the end: the 16 characters above fill columns 0 to
    // 15, so the number starts at 17 after a gap. Error 5 reads "005".
    const auto& v = video();
    put_text(v.cursor_row, v.cursor_col, 15, c_format("00%d", number));
    end_program(1);
}

// Leaves by exception, so destructors run on the way up; a handler that swallows ProgramExit would
// keep the program alive.
void end_program(int code) { throw platform::ProgramExit{code}; }
