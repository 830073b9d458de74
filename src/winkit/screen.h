// The lowest layer of the screen kit: cells, the cursor, text, rectangles,
// boxes and the kit's fatal error. Texts are UTF-8 in the source and land on
// the screen as code page 437, one cell per character.
#pragma once
#include <string>
#include <string_view>

// Cursor and cells, as the BIOS video services gave them.
void set_cursor(int row, int col);
void write_cells(int attr, int count, unsigned char ch);  // at the cursor; cursor stays
void write_cells(int attr, int count, std::string_view utf8_glyph);
struct CellRead {
    unsigned char ch;
    int attr;
};
CellRead read_cell();  // the cell under the cursor
void set_cursor_visible(bool on);
struct CursorPosition {
    int row;
    int col;
};
CursorPosition cursor_position();

// Text on one row; the cursor ends at (row, col + length + 1).
void put_text(int row, int col, int attr, std::string_view text);
void put_text_centred(int row, int attr, std::string_view text);  // column (80 - n) / 2 + 1
void put_text_mid(int row, int attr, std::string_view text);      // column 40 - n / 2
// Text as the C library's console output writes it: each cell keeps the
// colour already on the screen.
void put_console_text(int row, int col, std::string_view text);

// Cells a text takes on the screen.
int text_width(std::string_view text);

// The text cut to at most max_cells screen cells.
std::string fit_to_cells(std::string_view text, int max_cells);

// The frame's inside ends at this column; a text cut there ends in the cut mark.
inline constexpr int kInsideRight = 78;
inline constexpr std::string_view kCutMark = "»";
// The text in at most max_cells cells; a text that does not fit ends in the
// cut mark, so that it never reads as whole.
std::string cut_with_mark(std::string_view text, int max_cells);
// Text on one row that stops inside the frame (or at an earlier last_col):
// what would pass it is cut with the mark. The cursor ends as after put_text.
void put_text_inside(int row, int col, int attr, std::string_view text, int last_col = kInsideRight);

// Rectangles: corners inclusive; boxes by top-left corner and inner size.
void clear_region(int top, int left, int bottom, int right);  // blanks on black
void clear_screen();
void draw_box(int top, int left, int attr, int height, int width, int style);

// Clears the screen, writes "WINKIT - Error # 00<n>" and ends the program (exit code 1).
[[noreturn]] void kit_error(int number);

// Ends the program with an exit code.
[[noreturn]] void end_program(int code);
