// Ohmwise's formulas and the colour code as plain functions, against values
// worked out by hand (python3 for the exponentials and roots).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "companions/ohmwise/circuit_formulas.h"
#include "companions/ohmwise/colour_code.h"
#include "topics/formula_values.h"

namespace {

using namespace ohmwise;
using solver::Formula;

// One row of the worked table: the formula is called with unknown and x, and slot picks which of
// its results is compared. A formula with several results gets a row for each slot checked, with
// the same inputs repeated.
struct FormulaCase {
    const char* what;
    Formula formula;
    // Only the Ohm's law rows name the quantity to solve for; the other rows pass 0.
    std::size_t unknown;
    // Inputs by position. The place of a quantity that is solved for or not used holds a 0: P = I²
    // R takes {0, 0.1, 470}, and 0.01 x 470 = 4.7.
    Values x;
    std::size_t slot;
    double expected;
};

TEST(OhmwiseFormulas, WorkedCases) {
    // The divider rows share 12 V over 14.7 k: the output is 12 x 4700 / 14700 = 3.837 V and the
    // current 12 / 14700 = 0.816 mA. The charging rows have τ = 1000 x 1e-3 = 1 s, so at t = 1 s
    // the current is 5 / 1000 / e = 1.839 mA.
    const FormulaCase cases[] = {
        {"V = I R", ohms_law, ohm::voltage, v({0, 0.5, 220}), 0, 110.0},
        {"I = V / R", ohms_law, ohm::current, v({12, 0, 4700}), 0, 0.002553191489361702},
        {"R = V / I", ohms_law, ohm::resistance, v({5, 0.02, 0}), 0, 250.0},
        {"P = V I", power_from_voltage_and_current, 0, v({12, 0.5}), 0, 6.0},
        {"P = I² R", power_from_current_and_resistance, 0, v({0, 0.1, 470}), 0, 4.7},
        {"P = V² / R", power_from_voltage_and_resistance, 0, v({230, 0, 52.9}), 0, 1000.0},
        {"series of three", series_resistance, 0, v({100, 220, 330}), 0, 650.0},
        {"series of nine", series_resistance, 0, v({1, 2, 3, 4, 5, 6, 7, 8, 9}), 0, 45.0},
        {"parallel of three", parallel_resistance, 0, v({100, 220, 330}), 0, 56.896551724137936},
        {"parallel of two equal", parallel_resistance, 0, v({1000, 1000}), 0, 500.0},
        {"divider output", voltage_divider, 0, v({12, 10000, 4700}), divider::output, 3.836734693877551},
        {"divider current", voltage_divider, 0, v({12, 10000, 4700}), divider::current, 0.0008163265306122449},
        {"RC", rc_time_constant, 0, v({10000, 100e-6}), time_constant::tau, 1.0},
        {"RC five tau", rc_time_constant, 0, v({10000, 100e-6}), time_constant::settled, 5.0},
        {"RL", rl_time_constant, 0, v({0.5, 100}), time_constant::tau, 0.005},
        {"charging tau", capacitor_charging, 0, v({5, 1000, 1e-3, 1}), charging::tau, 1.0},
        {"charging Vc at t = tau", capacitor_charging, 0, v({5, 1000, 1e-3, 1}), charging::capacitor_voltage,
         3.1606027941427883},
        {"charging current", capacitor_charging, 0, v({5, 1000, 1e-3, 1}), charging::current, 0.0018393972058572117},
        {"charging percent", capacitor_charging, 0, v({5, 1000, 1e-3, 1}), charging::percent, 63.212055882855765},
        {"charging at t = 0", capacitor_charging, 0, v({5, 1000, 1e-3, 0}), charging::capacitor_voltage, 0.0},
        {"LC f", lc_resonance, 0, v({10e-3, 100e-9}), resonance::frequency, 5032.921210448703},
        {"LC w", lc_resonance, 0, v({10e-3, 100e-9}), resonance::angular, 31622.776601683792},
        {"LC T", lc_resonance, 0, v({10e-3, 100e-9}), resonance::period, 0.00019869176531592204},
    };
    for (const FormulaCase& c : cases) {
        const Solved s = c.formula(c.unknown, c.x);
        // A refused case ends the whole test here, because its results would mean nothing to the
        // comparison below.
        ASSERT_FALSE(s.refused()) << c.what;
        // The tolerance is relative, so 5032.9 Hz and 0.0002 s are held to the same precision. The
        // added 1e-15 keeps it above zero where the expected value is 0, as for charging at t = 0.
        EXPECT_NEAR(s.results[c.slot], c.expected, std::fabs(c.expected) * 1e-12 + 1e-15) << c.what;
    }
}

TEST(OhmwiseFormulas, RefusalsSayWhy) {
    // A refusal takes one of two forms: a division by zero, counted in by_zero_boxes and with an
    // empty message, or an input out of range, with a message and no such count.
    struct Refusal {
        const char* what;
        Formula formula;
        std::size_t unknown;
        Values x;
        bool divide_by_zero;
        std::string message;
    };
    // Zero and negative resistors differ by place. A zero as R2 is refused, while from R3 on a
    // zero ends the list; a negative R3 is refused and does not end it. The divider fails only
    // through its sum: 0 + 0 leaves nothing to divide by.
    const Refusal cases[] = {
        {"I with R = 0", ohms_law, ohm::current, v({12, 0, 0}), true, ""},
        {"R with I = 0", ohms_law, ohm::resistance, v({12, 0, 0}), true, ""},
        {"negative R", ohms_law, ohm::voltage, v({0, 1, -5}), false, "A resistance cannot be negative."},
        {"V²/R with R = 0", power_from_voltage_and_resistance, 0, v({5, 0, 0}), true, ""},
        {"a zero R2 in series", series_resistance, 0, v({100, 0}), false, "Every resistance must be greater than zero."},
        {"negative R3 in parallel", parallel_resistance, 0, v({100, 100, -1}), false,
         "Every resistance must be greater than zero."},
        {"divider of two zeros", voltage_divider, 0, v({5, 0, 0}), true, ""},
        {"RC with C = 0", rc_time_constant, 0, v({1000, 0}), false, "R and C must be greater than zero."},
        {"RL with R = 0", rl_time_constant, 0, v({1, 0}), false, "L and R must be greater than zero."},
        {"charging before the switch", capacitor_charging, 0, v({5, 1000, 1e-3, -1}), false,
         "The time counts from the switch closing: 0 or more."},
        {"LC with L < 0", lc_resonance, 0, v({-1, 1e-6}), false, "L and C must be greater than zero."},
    };
    for (const Refusal& c : cases) {
        const Solved s = c.formula(c.unknown, c.x);
        EXPECT_TRUE(s.refused()) << c.what;
        // Both signs are checked on every row, so a division by zero that also brings a message
        // fails, and so does a range message that also counts as a division.
        EXPECT_EQ(s.by_zero_boxes > 0, c.divide_by_zero) << c.what;
        EXPECT_EQ(std::string(s.message), c.message) << c.what;
    }
}

// The list ends at the first zero after R2: what follows is not counted.
TEST(OhmwiseFormulas, TheResistorListEndsAtTheFirstZero) {
    EXPECT_DOUBLE_EQ(series_resistance(0, v({100, 200, 0, 400})).results[0], 300.0);
}

// Joins the band names with single spaces, as in "Yellow Violet Red". The loop leaves one space at
// the end, which pop_back removes; with no bands at all, pop_back on the empty string would be
// undefined.
std::string bands(const StandardValue& v) {
    std::string text;
    for (Band b : v.bands) text += std::string(band_name(b)) + " ";
    text.pop_back();
    return text;
}

// Two digits times a multiplier: yellow violet red is 47 x 100 = 4700. As multipliers, gold stands
// for 0.1 and silver for 0.01, so red red gold is 2.2 and brown black silver 0.1, the smallest
// value here.
TEST(ColourCode, BandsGiveTheirValue) {
    EXPECT_DOUBLE_EQ(band_value(Band::yellow, Band::violet, Band::red), 4700.0);
    EXPECT_DOUBLE_EQ(band_value(Band::brown, Band::black, Band::silver), 0.1);
    EXPECT_DOUBLE_EQ(band_value(Band::yellow, Band::violet, Band::silver), 0.47);
    EXPECT_DOUBLE_EQ(band_value(Band::white, Band::brown, Band::white), 91e9);
    EXPECT_DOUBLE_EQ(band_value(Band::red, Band::red, Band::gold), 2.2);
}

TEST(ColourCode, ValuesGiveTheNearestStandardBands) {
    struct Case {
        double ohms;
        bool e24;
        double expected;
        const char* bands;
    };
    // Nearest by ratio: 5 k lies 6.4 % above 4.7 k and 12 % below 5.6 k;
    // 6.2 k is 10.7 % above 5.6 k and 9.7 % below 6.8 k; 95 lies closer to
    // 100 (5.3 %) than to 82 (16 %) and so takes the next decade's bands.
    const Case cases[] = {
        {4700, false, 4700, "Yellow Violet Red"},     {4700, true, 4700, "Yellow Violet Red"},
        {5000, false, 4700, "Yellow Violet Red"},     {5000, true, 5100, "Green Brown Red"},
        {6200, false, 6800, "Blue Grey Red"},         {6200, true, 6200, "Blue Red Red"},
        {95, false, 100, "Brown Black Brown"},        {1, true, 1, "Brown Black Gold"},
        {0.1, false, 0.1, "Brown Black Silver"},      {0.47, true, 0.47, "Yellow Violet Silver"},
        {91e9, true, 91e9, "White Brown White"},      {1.5e6, false, 1.5e6, "Brown Green Green"},
        {330, true, 330, "Orange Orange Brown"},      {10, false, 10, "Brown Black Black"},
    };
    for (const Case& c : cases) {
        const auto v = nearest_standard(c.ohms, c.e24 ? e24_series() : e12_series());
        // Must stop the test when there is no value, since v is dereferenced in the next lines.
        ASSERT_TRUE(v) << c.ohms;
        EXPECT_DOUBLE_EQ(v->ohms, c.expected) << c.ohms;
        // The bands are checked apart from the value, as the multiplier must fit two digits: 10
        // Ohms is 10 x 1 and ends in black, 1 Ohm is 10 x 0.1 and ends in gold.
        EXPECT_EQ(bands(*v), c.bands) << c.ohms;
    }
}

TEST(ColourCode, ValuesTheBandsCannotShowHaveNone) {
    // 0.09 is refused though 0.1 is near: its nearest E24 value is 0.091, which needs a multiplier
    // below silver's 0.01. NaN compares false with everything, so it needs a case of its own. The
    // casts give the list one element type, as NAN and INFINITY are floats.
    for (double ohms : {0.0, -4700.0, 0.05, 0.09, 200e9, 1e300, 1e-300, static_cast<double>(NAN), static_cast<double>(INFINITY)})
        EXPECT_FALSE(nearest_standard(ohms, e24_series())) << ohms;
}

}  // namespace
