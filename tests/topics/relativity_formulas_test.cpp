// The formulas of Relativity as plain functions. The expected values were
// worked out apart from the program, in 40-digit decimal arithmetic
// (c = 299792458 m/s; 0.5c = 149896229, 0.6c = 179875474.8 m/s).
#include <cmath>

#include <gtest/gtest.h>

#include "formula_values.h"
#include "topics/relativity_formulas.h"

namespace {

using namespace relativity;

constexpr double c = 299792458.0;
// At 0.6c the root of 1 - 0.36 is exactly 0.8 and gamma is 1.25, so many expected values below can
// be checked by hand.
constexpr double c06 = 179875474.8;
constexpr double c05 = 149896229.0;

using Formula = Solved (*)(std::size_t, const Values&);

// The order of the inputs in x belongs to the formula: kinetic_energy and relativistic_momentum
// take velocity before mass, relativistic_mass and total_energy mass before velocity. Swapped
// inputs would still compile.
struct Case {
    const char* what;
    Formula formula;
    Values x;
    // Which entry of results to compare: 0 where a formula is checked for one result, a named
    // index where it gives several.
    std::size_t slot;
    double expected;
};

// To twelve significant digits, well past the digits a result line shows.
void expect_close(const Case& k) {
    // The slot is checked before it is read. A failed ASSERT here leaves only this helper, so the
    // loop in Results goes on with the next case.
    const Solved s = k.formula(0, k.x);
    ASSERT_TRUE(s.has(k.slot)) << k.what;
    // The tolerance is relative, 1.25e-12 for an expected 1.25. It would shrink to nothing for an
    // expected 0, so no case in the table has one.
    EXPECT_NEAR(s.results[k.slot], k.expected, std::abs(k.expected) * 1e-12) << k.what;
}

// The kinetic energy cases guard the low speeds. At 1000 m/s the relativistic excess over ½mv² is
// 8.3e-6 against a tolerance of 1e-6, so the classical formula would fail. At 100.5 m/s gamma - 1
// is about 5.6e-14, while doubles just above 1 lie 2.2e-16 apart: subtracting 1 from a rounded
// gamma would leave only two or three good digits.
TEST(RelativityFormulas, Results) {
    // Signs matter in the frame and Doppler cases. Into a frame moving at V, y is uy·√(1 -
    // V²/c²)/(1 - V·ux/c²): 0.1c · 0.8660/0.75 = 0.11547c. A positive Doppler velocity means
    // moving away, and f0 is the frequency at the source: 100 · √(1.6/0.4) = 200, then 200 · 0.8 =
    // 160 for fT. For acceleration, 0.8³ = 0.512 with the particle at rest, and 0.512/0.64³ =
    // 1.953125 with both at 0.6c.
    const Case cases[] = {
        {"K classical at 100 m/s", kinetic_energy, v({100, 2}), 0, 10000.0},
        {"K relativistic just above, still ½mv² to 12 digits", kinetic_energy, v({100.5, 2}), 0, 10100.250000000851},
        {"K at 1000 m/s", kinetic_energy, v({1000, 2}), 0, 1000000.0000083449},
        {"K at 1e8 m/s", kinetic_energy, v({1e8, 2}), 0, 1.0920235003569959e16},
        {"K at -1e8 m/s: the magnitude counts", kinetic_energy, v({-1e8, 2}), 0, 1.0920235003569959e16},
        {"K below 100 m/s backwards", kinetic_energy, v({-50, 2}), 0, 2500.0},
        {"p at 0.6c, 1 kg", relativistic_momentum, v({c06, 1}), 0, 224844343.5},
        {"p at -0.6c, 1 kg", relativistic_momentum, v({-c06, 1}), 0, -224844343.5},
        {"gamma at 0.6c", lorentz_factor_of, v({c06}), lorentz::gamma, 1.25},
        {"beta at 0.6c", lorentz_factor_of, v({c06}), lorentz::beta, 0.6},
        {"gamma at rest", lorentz_factor_of, v({0}), lorentz::gamma, 1.0},
        {"gamma at 0.5c", relativistic_mass, v({2, c05}), mass_increase::gamma, 1.1547005383792515},
        {"m at 0.5c, 2 units", relativistic_mass, v({2, c05}), mass_increase::mass, 2.3094010767585031},
        {"T' of To 1 s, 0.6c, x 0", lorentz_transformation, v({1, c06, 0}), dilation::time, 1.25},
        {"x' of To 1 s, 0.6c, x 0", lorentz_transformation, v({1, c06, 0}), dilation::distance, -224844343.5},
        {"T' of To 0, 0.6c, x 1000 m", lorentz_transformation, v({0, c06, 1000}), dilation::time,
         -2.5017307139861404e-6},
        {"x' of To 0, 0.6c, x 1000 m", lorentz_transformation, v({0, c06, 1000}), dilation::distance, 1250.0},
        {"0.5c + 0.5c", velocity_addition, v({c05, c05}), 0, 239833966.4},
        {"c + 0.5c is c", velocity_addition, v({c, c05}), 0, c},
        {"0 + v is v", velocity_addition, v({0, 1234.5}), 0, 1234.5},
        {"E at 0.6c, 1 kg", total_energy, v({1, c06}), 0, 1.12344397342102205e17},
        {"E at rest, 1 kg: mc²", total_energy, v({1, 0}), 0, 8.9875517873681764e16},
        {"x in S of ux 0 at V 0.6c", velocity_in_3d_frame, v({c06, 0, 1, 0}), frame3d::x, -c06},
        {"y in S of uy 1 at V 0.6c", velocity_in_3d_frame, v({c06, 0, 1, 0}), frame3d::y, 0.8},
        {"y at V 0.5c, ux 0.5c, uy 0.1c", velocity_in_3d_frame, v({c05, c05, c / 10, 0}), frame3d::y,
         34617051.265463915},
        {"z at V 0.5c, ux 0.5c, uz 0.1c", velocity_in_3d_frame, v({c05, c05, 0, c / 10}), frame3d::z,
         34617051.265463915},
        {"x of a frame at rest", velocity_in_3d_frame, v({0, 1e8, 2e7, 3e7}), frame3d::x, 1e8},
        {"y of a frame at rest", velocity_in_3d_frame, v({0, 1e8, 2e7, 3e7}), frame3d::y, 2e7},
        {"z of a frame at rest", velocity_in_3d_frame, v({0, 1e8, 2e7, 3e7}), frame3d::z, 3e7},
        {"f0 at rest", doppler_shift, v({0, 100}), doppler::proper, 100.0},
        {"fT at rest", doppler_shift, v({0, 100}), doppler::transverse, 100.0},
        {"f0 moving away at 0.6c", doppler_shift, v({c06, 100}), doppler::proper, 200.0},
        {"fT moving away at 0.6c", doppler_shift, v({c06, 100}), doppler::transverse, 160.0},
        {"f0 moving toward at 0.6c", doppler_shift, v({-c06, 100}), doppler::proper, 50.0},
        {"fT moving toward at 0.6c", doppler_shift, v({-c06, 100}), doppler::transverse, 40.0},
        {"a from a frame at rest", relativistic_acceleration, v({0, c05, 10}), 0, 10.0},
        {"a of a particle at rest, frame 0.6c", relativistic_acceleration, v({c06, 0, 1}), 0, 0.512},
        {"a of a particle at 0.6c, frame 0.6c", relativistic_acceleration, v({c06, c06, 1}), 0, 1.953125},
    };
    for (const Case& k : cases) expect_close(k);
}

// Exact equality, since a relative tolerance means nothing at 0. Rest must also not count as a
// division by zero.
TEST(RelativityFormulas, ExactlyZeroSpeedParameterAtRest) {
    EXPECT_EQ(lorentz_factor_of(0, v({0})).results[lorentz::beta], 0.0);
    EXPECT_EQ(lorentz_factor_of(0, v({0})).by_zero_boxes, 0);
}

// What each solver says instead of a number, and where it said nothing before.
TEST(RelativityFormulas, Refusals) {
    constexpr std::string_view kKineticAtLight = "Greater than or equal to speed of light.\nUse a different function.";
    constexpr std::string_view kMomentumAtLight =
        "Your faster than the speed of light !\nMathematically I'm in the imaginary region.";
    struct Refusal {
        const char* what;
        Formula formula;
        Values x;
        std::string_view line = {};
        std::string_view box = {};
        int by_zero = 0;
    } refusals[] = {
        {"K at c", kinetic_energy, v({c, 2}), kKineticAtLight},
        {"K at -c", kinetic_energy, v({-c, 2}), kKineticAtLight},
        {"K at rest", kinetic_energy, v({0, 2}), "Zero values entered...no kinetic energy."},
        {"K without mass", kinetic_energy, v({1e8, 0}), "Zero values entered...no kinetic energy."},
        {"p at c", relativistic_momentum, v({c, 1}), kMomentumAtLight},
        {"p at -c", relativistic_momentum, v({-c, 1}), kMomentumAtLight},
        {"p at rest", relativistic_momentum, v({0, 1}), "Zero values entered...no momentum."},
        {"p without mass", relativistic_momentum, v({5, 0}), "Zero values entered...no momentum."},
        {"gamma at c", lorentz_factor_of, v({c}), {}, "Velocity out of range"},
        {"gamma at -c", lorentz_factor_of, v({-c}), {}, "Velocity out of range"},
        {"u and v above c", velocity_addition, v({2 * c, c05}), {}, "Value out of range"},
        {"light against light", velocity_addition, v({c, -c}), {}, {}, 1},
        {"E at c", total_energy, v({1, c}), {}, "Value out of range"},
        {"E at -c", total_energy, v({1, -c}), {}, "Value out of range"},
        {"E above c", total_energy, v({1, 299792459.0}), {}, "Value out of range"},
        {"E without mass", total_energy, v({0, c06}), {}, "Value out of range"},
        {"frame above c", velocity_in_3d_frame, v({299792459.0, 0, 1, 0}), {}, "Value out of range"},
        {"frame below -c", velocity_in_3d_frame, v({-299792459.0, 0, 1, 0}), {}, "Value out of range"},
        {"object above c", velocity_in_3d_frame, v({0, c06, c06, c06}), {}, "Value out of range"},
        // No inertial frame moves at c, as in the acceleration solver (V = c gave x = -c).
        {"frame at c", velocity_in_3d_frame, v({c, 0, 0, 0}), {}, "Value out of range"},
        {"frame at -c", velocity_in_3d_frame, v({-c, 0, 0, 0}), {}, "Value out of range"},
        {"frame and object at c", velocity_in_3d_frame, v({c, c, 0, 0}), {}, "Value out of range"},
        // A negative mass is said in words, not given an energy or a momentum.
        {"K of a negative mass", kinetic_energy, v({1e8, -2}), "A mass can not be negative."},
        {"p of a negative mass", relativistic_momentum, v({c06, -1}), "A mass can not be negative."},
        {"m of a negative rest mass", relativistic_mass, v({-2, c05}), "A mass can not be negative."},
        {"E of a negative mass", total_energy, v({-1, c06}), "A mass can not be negative."},
        {"Doppler at c", doppler_shift, v({c, 100}), {}, "Value out of range"},
        {"Doppler at -c", doppler_shift, v({-c, 100}), {}, "Value out of range"},
        {"frame at c", relativistic_acceleration, v({c, 0, 1}), {}, "Value out of range"},
        {"particle at -c", relativistic_acceleration, v({0, -c, 1}), {}, "Value out of range"},
    };
    for (const Refusal& r : refusals) {
        const Solved s = r.formula(0, r.x);
        EXPECT_TRUE(s.refused()) << r.what;
        EXPECT_EQ(s.message, r.line) << r.what;
        EXPECT_EQ(s.boxed_message, r.box) << r.what;
        EXPECT_EQ(s.by_zero_boxes, r.by_zero) << r.what;
        const bool note = r.line.starts_with("Zero values");
        EXPECT_EQ(s.message_colour, note ? &ColourScheme::menu_box : &ColourScheme::error_message) << r.what;
    }
}

// Total energy is accepted right up to light's speed, and then refused.
TEST(RelativityFormulas, TotalEnergyJustBelowLight) {
    // One metre per second below c, gamma is about √(c/2), roughly 12243, so 1 kg gives about
    // 1.1e21 J, above the bound below.
    const Solved s = total_energy(0, v({1, 299792457.0}));
    ASSERT_FALSE(s.refused());
    // Needed beside the lower bound, which infinity would also pass.
    EXPECT_TRUE(std::isfinite(s.results[0]));
    EXPECT_GT(s.results[0], 1e20);
}

}  // namespace
