#include "common/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace {

locale_t c_locale() {
    // Created on the first call and kept for the rest of the run. It is null if newlocale fails,
    // and CLocaleScope then leaves the locale alone.
    static const locale_t loc = ::newlocale(LC_ALL_MASK, "C", locale_t{});
    return loc;
}

// Switches this thread to the C locale for as long as it lives, so that
// printf and strtod use a decimal point whatever the program's locale is.
class CLocaleScope {
public:
    // uselocale returns the locale it replaces, which the destructor puts back; a null previous_
    // means nothing was switched.
    CLocaleScope() : previous_(c_locale() ? ::uselocale(c_locale()) : locale_t{}) {}
    ~CLocaleScope() {
        if (previous_) ::uselocale(previous_);
    }
    // A copy would restore the locale a second time, possibly in the middle of another scope.
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t previous_;
};

// Widens a two-digit exponent ("e+05") to three digits ("e+005").
std::string widen_exponent(std::string text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const char c = text[i];
        if ((c == 'e' || c == 'E') && (text[i + 1] == '+' || text[i + 1] == '-')) {
            std::size_t digits = 0;
            while (i + 2 + digits < text.size() && is_c_digit(text[i + 2 + digits])) ++digits;
            // Position i + 2 is just past the sign: "1.500e+03" becomes "1.500e+003", while
            // "1e+100" already has three digits and stays.
            if (digits == 2) text.insert(text.begin() + static_cast<std::ptrdiff_t>(i + 2), '0');
            break;
        }
    }
    return text;
}

template <typename T>
std::string format_one(const std::string& pattern, T value) {
    // The first call only measures. The buffer then has one extra byte for the terminating zero,
    // which the resize drops again; a formatting error gives an empty string.
    const int n = std::snprintf(nullptr, 0, pattern.c_str(), value);
    if (n < 0) return {};
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), pattern.c_str(), value);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

// One conversion of a format: %[flags][width][.precision][length]type.
struct Conversion {
    std::string flags;
    int width = 0;
    std::string precision;  // with its point, or empty
    std::string length;
    char type = '\0';

    // Rebuilds the conversion for snprintf; format_real leaves the width out because it pads the
    // text itself.
    std::string pattern(bool with_width) const {
        std::string out = "%" + flags;
        if (with_width && width > 0) out += std::to_string(width);
        return out + precision + length + type;
    }
    bool has_flag(char f) const { return flags.find(f) != std::string::npos; }
};

// A number written with nothing but zeros has no sign worth showing: -0.0,
// and a small negative rounded away ("-0.00"), would read as less than zero.
// The sign's place keeps what the flags ask of a positive number.
std::string without_negative_zero(std::string text, const Conversion& c) {
    if (text.empty() || text[0] != '-') return text;
    const bool hex = c_lower(c.type) == 'a';
    const std::size_t exponent = text.find_first_of(hex ? "pP" : "eE");
    const std::string_view digits = std::string_view(text).substr(0, exponent);
    if (digits.find_first_of(hex ? "123456789abcdefABCDEF" : "123456789") != std::string_view::npos) return text;
    if (c.has_flag('+')) text[0] = '+';
    else if (c.has_flag(' ')) text[0] = ' ';
    else text.erase(0, 1);
    return text;
}

// A real number under the program's rule. The width is applied after the
// exponent has its third digit, so a padded field keeps the width asked for.
template <typename T>
std::string format_real(const Conversion& c, T value) {
    Conversion bare = c;
    std::erase_if(bare.flags, [](char f) { return f == '-' || f == '0'; });
    const bool finite = std::isfinite(value);
    std::string text =
        finite ? without_negative_zero(widen_exponent(format_one(bare.pattern(false), value)), c) : kNotFiniteText;
    const std::size_t width = static_cast<std::size_t>(std::max(c.width, 0));
    if (text.size() >= width) return text;
    const std::size_t pad = width - text.size();
    if (c.has_flag('-')) return text + std::string(pad, ' ');
    if (c.has_flag('0') && finite) {
        const std::size_t sign = !text.empty() && std::strchr("+- ", text[0]) ? 1 : 0;
        return text.insert(sign, pad, '0');
    }
    return std::string(pad, ' ') + text;
}

}  // namespace

std::string c_format(const char* format, ...) {
    const CLocaleScope in_c_locale;
    va_list args;
    va_start(args, format);
    std::string out;
    for (const char* p = format; *p;) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        if (p[1] == '%') {
            out += '%';
            p += 2;
            continue;
        }
        ++p;
        Conversion c;
        while (*p && std::strchr("-+ #0", *p)) c.flags += *p++;
        if (*p == '*') {
            c.width = va_arg(args, int);
            if (c.width < 0) {  // a negative width from the arguments means left-justified
                c.flags += '-';
                c.width = -c.width;
            }
            ++p;
        }
        for (; is_c_digit(*p); ++p) c.width = c.width * 10 + (*p - '0');
        if (*p == '.') {
            c.precision += *p++;
            if (*p == '*') {
                // Written out as digits, so the rebuilt pattern has no '*' left and needs just one
                // argument.
                c.precision += std::to_string(va_arg(args, int));
                ++p;
            }
            while (is_c_digit(*p)) c.precision += *p++;
        }
        while (*p && std::strchr("hlLqjzt", *p)) c.length += *p++;
        c.type = *p ? *p++ : '\0';
        // An h is not counted: short and char arguments arrive promoted to int and must be read as
        // int.
        const bool is_long = c.length.find_first_of("lqjzt") != std::string::npos;
        const std::string pattern = c.pattern(true);
        switch (c.type) {
            case 'd':
            case 'i':
                out += is_long ? format_one(pattern, va_arg(args, long)) : format_one(pattern, va_arg(args, int));
                break;
            case 'u':
            case 'x':
            case 'X':
            case 'o':
                out += is_long ? format_one(pattern, va_arg(args, unsigned long))
                               : format_one(pattern, va_arg(args, unsigned));
                break;
            case 'c':
                out += format_one(pattern, va_arg(args, int));
                break;
            case 's':
                out += format_one(pattern, va_arg(args, const char*));
                break;
            case 'p':
                out += format_one(pattern, va_arg(args, void*));
                break;
            case 'f':
            case 'F':
            case 'e':
            case 'E':
            case 'g':
            case 'G':
            case 'a':
            case 'A':
                // Only "L" selects long double; a float argument arrives as double, so "%f" and
                // "%lf" read the same type.
                out += c.length == "L" ? format_real(c, va_arg(args, long double)) : format_real(c, va_arg(args, double));
                break;
            default:
                // An unknown type letter is put out as text, and no value is taken from the
                // arguments for it.
                out += pattern;
        }
    }
    va_end(args);
    return out;
}

// Moves i past each part it accepts and tries the exponent with a separate index, so a broken one
// costs nothing: "1.5e+x" gives 3, ".5" and "5." give 2, and "-." gives 0.
std::size_t number_prefix_length(std::string_view text) {
    auto skip_digits = [&](std::size_t i) {
        while (i < text.size() && is_c_digit(text[i])) ++i;
        return i;
    };
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t int_start = i;
    i = skip_digits(i);
    bool digits = i > int_start;
    if (i < text.size() && text[i] == '.') {
        const std::size_t frac_start = ++i;
        i = skip_digits(i);
        digits = digits || i > frac_start;
    }
    if (!digits) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const std::size_t exp_start = j;
        j = skip_digits(j);
        if (j > exp_start) i = j;  // an exponent without digits is not read
    }
    return i;
}

double c_atof(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && is_c_space(text[start])) ++start;
    text.remove_prefix(start);
    // Only the prefix goes to strtod, so that "inf", "nan" and hex forms,
    // which atof's rules did not know, stay unread.
    const std::string number(text.substr(0, number_prefix_length(text)));
    // The caller cannot tell this from a typed zero: "abc" and "0" both give 0.0.
    if (number.empty()) return 0.0;
    const CLocaleScope in_c_locale;
    // A number too large for a double comes back infinite ("1e999"), so callers that store the
    // value need their own check.
    return std::strtod(number.c_str(), nullptr);
}
