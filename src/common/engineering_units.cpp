#include "common/engineering_units.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/number_format.h"

namespace {

constexpr std::array<EngineeringPrefix, 11> kPrefixes{{
    {'f', "f", -15}, {'p', "p", -12}, {'n', "n", -9}, {'u', "µ", -6}, {'\xE6', "µ", -6}, {'m', "m", -3},
    {'k', "k", 3},   {'K', "k", 3},   {'M', "M", 6},  {'G', "G", 9},  {'T', "T", 12},
}};

const EngineeringPrefix* prefix_of_exponent(int exponent) {
    for (const EngineeringPrefix& p : kPrefixes)
        if (p.exponent == exponent) return &p;
    return nullptr;
}

}  // namespace

const EngineeringPrefix* typed_prefix(char typed) {
    for (const EngineeringPrefix& p : kPrefixes)
        if (p.typed == typed) return &p;
    return nullptr;
}

double engineering_atof(std::string_view text) {
    const auto at = std::ranges::find_if(text, [](char c) { return typed_prefix(c) != nullptr; });
    if (at == text.end()) return c_atof(text);
    // The prefix becomes the point, or is dropped where the number has one;
    // the exponent is read with the digits, so 100u is exactly 1e-4.
    std::string plain(text.begin(), at);
    const std::string_view after(at + 1, text.end());
    if (!after.empty() && plain.find('.') == std::string::npos) plain += '.';
    plain += after;
    return c_atof(plain + "e" + std::to_string(typed_prefix(*at)->exponent));
}

std::string engineering_form(double value, int significant, std::string_view symbol) {
    significant = std::clamp(significant, 1, 15);
    const std::string unit(symbol);
    if (!std::isfinite(value)) return c_format("%s %s", kNotFiniteText, unit.c_str());
    if (value == 0.0) value = 0.0;  // no minus sign on a zero
    int exponent = value == 0.0 ? 0 : int(std::floor(std::log10(std::fabs(value)) / 3.0)) * 3;
    for (int tries = 0; tries < 2; ++tries) {
        const double mantissa = value / std::pow(10.0, exponent);
        const int whole_digits = std::fabs(mantissa) < 10.0 ? 1 : std::fabs(mantissa) < 100.0 ? 2 : 3;
        const std::string digits = c_format("%.*f", std::max(0, significant - whole_digits), mantissa);
        // Rounding may carry 999.96 up to 1000.0: then it is 1.000 of the next prefix.
        if (std::fabs(c_atof(digits)) >= 1000.0) {
            exponent += 3;
            continue;
        }
        const EngineeringPrefix* prefix = exponent == 0 ? nullptr : prefix_of_exponent(exponent);
        if (exponent != 0 && !prefix) break;
        return digits + " " + std::string(prefix ? prefix->shown : "") + unit;
    }
    return c_format("%.*e %s", significant - 1, value, unit.c_str());
}
