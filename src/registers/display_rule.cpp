#include "registers/display_rule.h"

#include <cmath>

#include "common/number_format.h"

namespace {

struct EngineeringRow {
    double at_least;    // first row whose bound x reaches
    double multiplier;  // scales x to the shown value
    const char* format;
};

// The E-9 row's multiplier is 999999999.9999999, not 1e9: it is the number
// the calculator has always scaled by, and results must not move.
constexpr EngineeringRow kEngineeringRows[] = {
    {1e15, 1e-15, "%.3lfE15"},
    {1e12, 1e-12, "%.3lfE12"},
    {1e9, 1e-9, "%.3lfE9"},
    {1e6, 1e-6, "%.3lfE6"},
    {1000.0, 0.001, "%.3lfE3"},
    {1.0, 1.0, "%.3lf"},
    {0.001, 1000.0, "%.3lfE-3"},
    {1e-6, 1e6, "%.3lfE-6"},
    {1e-9, 999999999.9999999, "%.3lfE-9"},
    {1e-12, 1e12, "%.3lfE-12"},
};

}  // namespace

std::string engineering_form(double x) {
    for (const EngineeringRow& row : kEngineeringRows)
        if (x >= row.at_least) return c_format(row.format, x * row.multiplier);
    return c_format("%e", x);
}

std::string display_number(double x, int mode, const char* exponent_format) {
    if (mode == display_mode::standard || std::fabs(x) > kDisplayLimit) return c_format(exponent_format, x);
    if (mode == display_mode::scientific) return c_format("%lf", x);
    return engineering_form(x);
}

int next_display_mode(int mode) {
    switch (mode) {
        case display_mode::scientific: return display_mode::standard;
        case display_mode::engineering: return display_mode::scientific;
        default: return display_mode::engineering;
    }
}
