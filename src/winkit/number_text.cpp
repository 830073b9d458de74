// The C library's atof and atoi, written out so that they read the same in
// every locale and wrap to 16 bits as the PC's int did.
#include <cctype>
#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <string>

#include "winkit/entry.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t skip_blanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    return i;
}

std::size_t skip_digits(std::string_view text, std::size_t i) {
    while (i < text.size() && is_digit(text[i])) ++i;
    return i;
}

// The longest leading part of the form [sign] digits [. digits] [e [sign] digits].
std::string_view decimal_prefix(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t int_start = i;
    i = skip_digits(text, i);
    bool digits = i > int_start;
    if (i < text.size() && text[i] == '.') {
        const std::size_t frac_start = ++i;
        i = skip_digits(text, i);
        digits = digits || i > frac_start;
    }
    if (!digits) return {};
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const std::size_t exp_start = j;
        j = skip_digits(text, j);
        if (j > exp_start) i = j;  // an exponent without digits is not read
    }
    return text.substr(0, i);
}

locale_t c_locale() {
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", locale_t{});
    return loc;
}

}  // namespace

double text_to_double(std::string_view text) {
    const std::string prefix(decimal_prefix(text.substr(skip_blanks(text))));
    if (prefix.empty()) return 0.0;
    return strtod_l(prefix.c_str(), nullptr, c_locale());
}

int text_to_int16(std::string_view text) {
    std::size_t i = skip_blanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    unsigned value = 0;  // kept modulo 2^16, as a 16-bit int wraps
    for (; i < text.size() && is_digit(text[i]); ++i) value = (value * 10 + unsigned(text[i] - '0')) & 0xFFFFu;
    if (negative) value = (0x10000u - value) & 0xFFFFu;
    return value >= 0x8000u ? static_cast<int>(value) - 0x10000 : static_cast<int>(value);
}
