// The program's one way of writing numbers: the C formatting rules, with
// exponents always signed and three digits long (1.500e+003), a decimal
// point whatever the locale, and one wording for values that are not
// finite numbers.
#pragma once
#include <string>

// Shown in place of a number that is infinite or not a number.
inline constexpr const char* kNotFiniteText = "out of range";

// printf-style formatting under the program's number rule.
std::string c_format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Reads a number as the C library's atof does (longest valid prefix, 0.0 for none).
double c_atof(const std::string& text);
