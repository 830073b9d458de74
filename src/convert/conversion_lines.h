// Where the conversion utility writes, and the result writers the
// converters share.
#pragma once
#include <string_view>

namespace conversion_layout {
inline constexpr int result_top = 13;    // first result line
inline constexpr int result_bottom = 21;
inline constexpr int result_col = 55;
inline constexpr int result_clear_left = 54;
inline constexpr int result_clear_right = 78;  // the inside of the frame, where the longest line ends
inline constexpr int pick_top = 1;       // the register pick menu
inline constexpr int pick_left = 41;
}  // namespace conversion_layout

// One labelled answer at the first result row, in the digits setting's form.
void show_conversion_line(std::string_view label, std::string_view unit, double value);

// The nine speed lines, rows 13 to 21; cm/s, ft/min and mi/min are derived here.
void show_speed_table(double miles_per_hour, double metres_per_second, double km_per_second,
                      double km_per_hour, double inches_per_second, double feet_per_second);

// A result line formatted with its own printf pattern (one double), so it
// keeps three decimals whatever the digits setting; a value too long for the
// fixed form is written in exponent form.
void show_pattern_line(int row, const char* pattern, double value);

// A result line in the digits setting's form with an empty label.
void show_unit_line(int row, std::string_view unit, double value);
