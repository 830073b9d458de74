// The C library's atof and atoi as the fields use them: read the same in
// every locale, and atoi wraps to 16 bits as the PC's int did.
#include <string>

#include "common/number_format.h"
#include "winkit/entry.h"

double text_to_double(std::string_view text) { return c_atof(text); }

int text_to_int16(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && is_c_space(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    unsigned value = 0;  // kept modulo 2^16, as a 16-bit int wraps
    for (; i < text.size() && is_c_digit(text[i]); ++i) value = (value * 10 + unsigned(text[i] - '0')) & 0xFFFFu;
    if (negative) value = (0x10000u - value) & 0xFFFFu;
    return value >= 0x8000u ? static_cast<int>(value) - 0x10000 : static_cast<int>(value);
}
