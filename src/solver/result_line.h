// Result lines: a label, a number in the program's form and a unit.
#pragma once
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

void show_result(int row, int col, int attr, std::string_view label, double value, std::string_view unit);
// A line formatted with its own printf pattern for one double ("%.3lf °F"),
// under the same rule as result lines: a fixed form that does not fit is
// written in exponent form, and the line ends inside the frame.
void show_pattern_result(int row, int col, int attr, const char* pattern, double value);
void show_int_result(int row, int col, int attr, std::string_view label, int number, std::string_view suffix);

// Request 0 runs the "SELECT" digits menu; 1 only returns the setting; any
// other value becomes the setting. Returns the setting.
int decimal_digits(int request);
