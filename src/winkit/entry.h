// The two entry fields: real numbers and short integers.
#pragma once
#include <string_view>

// Result codes of edit_number.
namespace entry {
constexpr int taken = 0;   // Enter with text
constexpr int empty = -1;  // Enter with nothing typed
constexpr int escape = 1;
constexpr int f1 = -2;
}  // namespace entry

// Numeric field at (row, col). first_key, when not 0, is taken as the first
// key typed (the calculator starts a number with the digit that began it).
// The cursor ends just after the last kept character. The field writes no
// cell past last_col (the frame's inside, unless the field has less room):
// a longer number is kept whole and shows the cut mark there.
int edit_number(int row, int col, int attr, double& value, int first_key = 0, int last_col = 78);

// Whether numeric fields also take one engineering prefix after a digit
// (4k7, 4.7k, 100u, 2M2: see common/engineering_units.h). Off unless a
// program turns it on for the whole of its run.
void accept_engineering_prefixes(bool accepted);

// Overtype integer field of max_length cells (1 to 6). Returns 1 for Escape,
// -1 when the number does not fit in 16 bits, else 0.
int edit_integer(int row, int col, int attr, int max_length, int& value);

// The C library's conversions, written to the same rules in the C locale.
double text_to_double(std::string_view text);  // atof
int text_to_int16(std::string_view text);      // atoi, wrapped to 16 bits
