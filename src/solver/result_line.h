// Result lines: a label, a number in the program's form and a unit.
#pragma once
#include <span>
#include <string>
#include <string_view>

// The longest line a result may take on the screen (the shared line buffer
// holds 77 characters and its terminator).
inline constexpr int kLineBufferLength = 77;

// The text show_result writes, bounded to the line buffer.
std::string result_text(std::string_view label, double value, std::string_view unit);

// A number with a fixed count of decimals, for the lines that write numbers
// in a format of their own ("1)   %.2lf seconds"); a value whose fixed form
// would run along the line is written in exponent form instead.
std::string fixed_decimals(double value, int decimals);

// The pattern with its fixed-point conversions in the exponent form of the
// same precision ("%.3lf °F" becomes "%.3le °F").
std::string exponent_form(std::string_view pattern);

// A printf pattern filled with up to four values in a room of max_cells: its
// own form or, when that does not fit, its exponent form where that is
// narrower. The fixed form of a huge value runs to hundreds of digits, and
// cut short it would read as another number.
std::string fitted(std::string_view pattern, std::span<const double> values, int max_cells);

// Cells from col to the right side of the frame (column 79), at most a line
// buffer's.
int cells_inside_frame(int col);

void show_result(int row, int col, int attr, std::string_view label, double value, std::string_view unit);
// A line formatted with its own printf pattern for one double ("%.3lf °F"),
// under the same rule as result lines: a fixed form that does not fit is
// written in exponent form, and the line ends inside the frame.
void show_pattern_result(int row, int col, int attr, const char* pattern, double value);
void show_int_result(int row, int col, int attr, std::string_view label, int number, std::string_view suffix);

// Request 0 runs the "SELECT" digits menu; 1 only returns the setting; any
// other value becomes the setting. Returns the setting.
int decimal_digits(int request);
