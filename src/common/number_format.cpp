#include "common/number_format.h"

#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Widens a two-digit exponent ("e+05") to three digits ("e+005").
std::string widen_exponent(std::string text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const char c = text[i];
        if ((c == 'e' || c == 'E') && (text[i + 1] == '+' || text[i + 1] == '-')) {
            std::size_t digits = 0;
            while (i + 2 + digits < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 2 + digits])))
                ++digits;
            if (digits == 2) text.insert(i + 2, "0");
            break;
        }
    }
    return text;
}

template <typename T>
std::string format_one(const std::string& spec, T value) {
    const int n = std::snprintf(nullptr, 0, spec.c_str(), value);
    if (n < 0) return {};
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), spec.c_str(), value);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

}  // namespace

std::string c_format(const char* format, ...) {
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
        // One conversion: %[flags][width][.precision][length]type
        const char* start = p++;
        while (*p && std::strchr("-+ #0", *p)) ++p;
        while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
        if (*p == '.') {
            ++p;
            while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
        }
        bool is_long = false;
        while (*p && std::strchr("hlLqjzt", *p)) {
            if (*p == 'l') is_long = true;
            ++p;
        }
        const char type = *p ? *p++ : '\0';
        std::string spec(start, p);
        switch (type) {
            case 'd':
            case 'i':
                out += is_long ? format_one(spec, va_arg(args, long)) : format_one(spec, va_arg(args, int));
                break;
            case 'u':
            case 'x':
            case 'X':
            case 'o':
                out += is_long ? format_one(spec, va_arg(args, unsigned long))
                               : format_one(spec, va_arg(args, unsigned));
                break;
            case 'c':
                out += format_one(spec, va_arg(args, int));
                break;
            case 's':
                out += format_one(spec, va_arg(args, const char*));
                break;
            case 'f':
            case 'F':
            case 'e':
            case 'E':
            case 'g':
            case 'G': {
                const double v = va_arg(args, double);
                if (!std::isfinite(v)) out += kNotFiniteText;
                else out += widen_exponent(format_one(spec, v));
                break;
            }
            default:
                out += spec;
        }
    }
    va_end(args);
    return out;
}

double c_atof(const std::string& text) {
    // strtod honours the C locale's decimal point; the program never changes LC_NUMERIC.
    return std::strtod(text.c_str(), nullptr);
}
