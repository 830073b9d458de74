// Numbers with engineering prefixes, both ways; the values worked out by hand.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "common/engineering_units.h"

namespace {

TEST(EngineeringUnits, PrefixedNumbersReadAsTheNumbersTheyStandFor) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"4k7", 4700.0},   {"4.7k", 4700.0}, {"100u", 1e-4},   {"100\xE6", 1e-4}, {"2M2", 2.2e6},
        {"10n", 1e-8},     {"1.5m", 1.5e-3}, {"22p", 2.2e-11}, {"1G", 1e9},       {"2T", 2e12},
        {"3f", 3e-15},     {"-4K7", -4700.0}, {"47", 47.0},    {"3.3e3", 3300.0}, {"", 0.0},
        {"0k1", 100.0},
    };
    for (const Case& c : cases) EXPECT_EQ(engineering_atof(c.text), c.value) << c.text;
}

TEST(EngineeringUnits, ValuesShowWithThePrefixThatBringsThemTo1UpTo1000) {
    struct Case {
        double value;
        int significant;
        const char* symbol;
        const char* shown;
    } cases[] = {
        {4700.0, 4, "Ω", "4.700 kΩ"},
        {100e-6, 4, "F", "100.0 µF"},
        {2000.0 / 4700.0, 4, "A", "425.5 mA"},  // 0.425532
        {56.896551724, 4, "Ω", "56.90 Ω"},
        {1.0, 4, "V", "1.000 V"},
        {999.0, 4, "V", "999.0 V"},
        {1000.0, 4, "W", "1.000 kW"},
        {999.96, 4, "V", "1.000 kV"},     // rounded up to the next prefix
        {0.99996, 4, "V", "1.000 V"},
        {0.001, 4, "s", "1.000 ms"},
        {-4700.0, 4, "Ω", "-4.700 kΩ"},
        {0.0, 4, "A", "0.000 A"},
        {-0.0, 4, "A", "0.000 A"},
        {2.2e6, 3, "Ω", "2.20 MΩ"},
        {4.7e-12, 8, "F", "4.7000000 pF"},
        {999.4e12, 4, "Ω", "999.4 TΩ"},
        {5e15, 4, "Ω", "5.000e+015 Ω"},    // beyond the prefixes
        {1e-18, 4, "F", "1.000e-018 F"},
        {std::numeric_limits<double>::infinity(), 4, "V", "out of range V"},
        {std::nan(""), 4, "V", "out of range V"},
    };
    for (const Case& c : cases) EXPECT_EQ(engineering_form(c.value, c.significant, c.symbol), c.shown) << c.value;
}

}  // namespace
