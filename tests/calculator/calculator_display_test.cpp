// The calculator's number forms and stack moves, as pure functions.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "registers/display_rule.h"
#include "calculator/stack_ops.h"

namespace {

// The exponent goes in steps of three with three decimals kept: 12345 is 12.345 times 10^3. From 1
// up to 1000 no exponent is written, so 999.5 stays "999.500".
TEST(EngineeringForm, PowersOfAThousand) {
    struct Case {
        double x;
        const char* shown;
    };
    const Case cases[] = {
        {0.0047, "4.700E-3"},   {12345.0, "12.345E3"},      {1.0, "1.000"},        {999.5, "999.500"},
        {1234567.0, "1.235E6"}, {2.5e-6, "2.500E-6"},       {3e-12, "3.000E-12"},  {1e-3, "1.000E-3"},
        {1e9, "1.000E9"},       {2e13, "20.000E12"},        {4e15, "4.000E15"},
        // Below 1e-12, zero and every negative number fall through to "%e".
        {5e-13, "5.000000e-013"}, {0.0, "0.000000e+000"}, {-3.0, "-3.000000e+000"},
    };
    for (const Case& c : cases) EXPECT_EQ(engineering_form(c.x), c.shown) << c.x;
}

TEST(EngineeringForm, NanoRowScalesBy999999999_9999999) {
    // Scaled by 1e9, 3.0005e-9 gives 3.0005 and shows "3.001E-9"; the row's
    // own multiplier lands just under it, so the third decimal rounds down.
    EXPECT_EQ(engineering_form(3.0005e-9), "3.000E-9");
    // 4.7 is far from a rounding edge at the third decimal, so the slightly smaller multiplier
    // does not show.
    EXPECT_EQ(engineering_form(4.7e-9), "4.700E-9");
}

// Standard uses the caller's exponent form for any size, while scientific writes plain decimals,
// up to the limit of 9999999. Beyond it, by magnitude, the three modes agree on the exponent form.
TEST(DisplayRule, EachModeAndTheLimit) {
    using namespace display_mode;
    struct Case {
        double x;
        int mode;
        const char* exponent_form;
        const char* shown;
    };
    const Case cases[] = {
        {12345.0, standard, "%e", "1.234500e+004"},
        {12345.0, scientific, "%e", "12345.000000"},
        {12345.0, engineering, "%e", "12.345E3"},
        {0.0047, engineering, "%e", "4.700E-3"},
        {12345678.0, standard, "%e", "1.234568e+007"},
        {12345678.0, scientific, "%e", "1.234568e+007"},
        {12345678.0, engineering, "%e", "1.234568e+007"},
        {-12345678.0, scientific, "%e", "-1.234568e+007"},
        {9999999.0, scientific, "%e", "9999999.000000"},  // at the limit: not beyond it
        {-9999999.0, scientific, "%2.3e", "-9999999.000000"},
        {12345678.0, engineering, "%2.3e", "1.235e+007"},  // the register box's form
        {0.5, standard, "%2.3e", "5.000e-001"},
    };
    for (const Case& c : cases) EXPECT_EQ(display_number(c.x, c.mode, c.exponent_form), c.shown) << c.x;
}

// The wording must win over both the mode and the caller's exponent form, so the two forms are
// tried across modes 0 to 2.
TEST(DisplayRule, NonFiniteValuesUseTheProgramsWording) {
    for (int mode = 0; mode <= 2; ++mode) {
        EXPECT_EQ(display_number(std::numeric_limits<double>::infinity(), mode, "%e"), "out of range");
        EXPECT_EQ(display_number(std::nan(""), mode, "%2.3e"), "out of range");
    }
}

// Three steps close the circle, so repeated toggling reaches each mode.
TEST(DisplayRule, ToggleGoesStandardEngineeringScientific) {
    using namespace display_mode;
    EXPECT_EQ(next_display_mode(standard), engineering);
    EXPECT_EQ(next_display_mode(engineering), scientific);
    EXPECT_EQ(next_display_mode(scientific), standard);
}

// X is the first element. A push loses the fifth level; drop_with replaces the two lowest levels
// by one result and fills the far end with 0, so {1, 2, 3, 4, 5} with 9 becomes {9, 3, 4, 5, 0}.
TEST(StackMoves, PushDropSetAndRolls) {
    const StackLevels s{1, 2, 3, 4, 5};  // X = 1
    struct Case {
        const char* move;
        StackLevels result;
    };
    const Case cases[] = {
        {"push 9", push(s, 9)},
        {"drop with 9", drop_with(s, 9)},
        {"set X to 9", set_x(s, 9)},
        {"roll down", roll_down(s)},
        {"roll up", roll_up(s)},
        {"roll down then up", roll_up(roll_down(s))},
    };
    // Matched to the cases by position, so a case added above needs its result at the same place
    // here.
    const StackLevels expected[] = {
        {9, 1, 2, 3, 4}, {9, 3, 4, 5, 0}, {9, 2, 3, 4, 5}, {2, 3, 4, 5, 1}, {5, 1, 2, 3, 4}, {1, 2, 3, 4, 5},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].result, expected[i]) << cases[i].move;
}

// 1e308 and 5e-324 lie near the two ends of a double's range and still count as finite. One
// infinity or NaN at any of the tried places fails the whole stack.
TEST(StackMoves, FinitenessCheck) {
    EXPECT_TRUE(all_finite({1, -2, 0, 1e308, 5e-324}));
    EXPECT_FALSE(all_finite({1, 2, std::numeric_limits<double>::infinity(), 4, 5}));
    EXPECT_FALSE(all_finite({std::nan(""), 2, 3, 4, 5}));
}

}  // namespace
