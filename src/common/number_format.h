// The program's one way of writing and reading numbers: the C formatting
// rules, with exponents always signed and three digits long (1.500e+003), a
// decimal point whatever the user's locale, no minus sign before a number
// written as zero, and one wording for values that are not finite numbers.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The C locale's digits and white space, whatever locale the program runs in.
constexpr bool is_c_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_c_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
constexpr char c_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
inline std::string c_lower(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) c = c_lower(c);
    return lowered;
}
// The text without the blanks, and any character of `also`, at its ends.
constexpr std::string_view trimmed(std::string_view text, std::string_view also = {}) {
    const auto dropped = [also](char c) { return c == ' ' || also.find(c) != std::string_view::npos; };
    while (!text.empty() && dropped(text.front())) text.remove_prefix(1);
    while (!text.empty() && dropped(text.back())) text.remove_suffix(1);
    return text;
}

// Zero without its sign, any other value as it is: what a register keeps.
constexpr double unsigned_zero(double value) { return value == 0.0 ? 0.0 : value; }

// Shown in place of a number that is infinite or not a number.
inline constexpr const char* kNotFiniteText = "out of range";

// printf-style formatting under the program's number rule. Always formats in
// the C locale, so a decimal comma of the user's locale never appears.
std::string c_format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Length of the longest leading part of text of the form
// [sign] digits [. digits] [e [sign] digits]; 0 when none begins there.
std::size_t number_prefix_length(std::string_view text);

// Reads a number as the C library's atof does (leading blanks skipped,
// longest valid prefix, 0.0 for none), in the C locale.
double c_atof(std::string_view text);
