// Reading numbers from the register files the way "%lf" does, in the C
// locale whatever the user's, and refusing what is not a finite number.
#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

// Skips white space from pos and reads one decimal number (sign, digits with
// an optional point, optional exponent). On success pos moves past it. No
// value when no number stands there, or when it does not fit in a double.
std::optional<double> scan_number(std::string_view text, std::size_t& pos);
