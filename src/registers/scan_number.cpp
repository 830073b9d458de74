#include "registers/scan_number.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The C locale, so that a decimal comma of the user's locale never applies.
locale_t c_locale() {
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

}  // namespace

std::optional<double> scan_number(std::string_view text, std::size_t& pos) {
    std::size_t p = pos;
    while (p < text.size() && is_space(text[p])) ++p;
    const std::size_t start = p;
    auto digits = [&] {
        const std::size_t from = p;
        while (p < text.size() && is_digit(text[p])) ++p;
        return p - from;
    };
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) ++p;
    std::size_t mantissa = digits();
    if (p < text.size() && text[p] == '.') {
        ++p;
        mantissa += digits();
    }
    if (mantissa == 0) return std::nullopt;
    if (p < text.size() && (text[p] == 'e' || text[p] == 'E')) {
        std::size_t q = p + 1;
        if (q < text.size() && (text[q] == '+' || text[q] == '-')) ++q;
        if (q < text.size() && is_digit(text[q])) {
            p = q;
            digits();
        }
    }
    const std::string token(text.substr(start, p - start));
    const locale_t c = c_locale();
    const double value = c ? ::strtod_l(token.c_str(), nullptr, c) : std::strtod(token.c_str(), nullptr);
    if (!std::isfinite(value)) return std::nullopt;
    pos = p;
    return value;
}
