// The formulas of Physics - Level 2 as plain functions; the expected values
// were worked out apart from the code (by hand and with python3).
#include <gtest/gtest.h>

#include "formula_values.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "topics/physics_level2_formulas.h"
#include "topics/rotational_inertia_bodies.h"

namespace {

using namespace physics_level2;
using solver::Values;


using Formula = Solved (*)(std::size_t, const Values&);

// One row of the table: the formula is called with the position of the unknown and the values x,
// and the number in the given slot is held against expected. Where a formula can be solved for
// several quantities, the one asked for is passed as 0 in x.
struct Case {
    const char* what;
    Formula formula;
    std::size_t unknown;
    Values x;
    std::size_t slot;  // the result looked at
    double expected;
};

// The rows can be checked by hand from their labels: x = Vo t + a t² / 2 with 3, -9.8 and 2 is 6 -
// 19.6 = -13.6, and the range at 30° is 10² · sin 60° / 9.8 = 8.837.
TEST(PhysicsLevel2Formulas, Results) {
    const Case cases[] = {
        {"Vf = Vo + a t", kinematics_velocity, kinematics1::final_velocity, v({0, 4, 3, 2}), 0, 10.0},
        {"Vo = Vf - a t", kinematics_velocity, kinematics1::initial_velocity, v({10, 0, 3, 2}), 0, 4.0},
        {"a = (Vf - Vo) / t", kinematics_velocity, kinematics1::acceleration, v({10, 4, 0, 2}), 0, 3.0},
        {"t = (Vf - Vo) / a", kinematics_velocity, kinematics1::time, v({10, 4, 3, 0}), 0, 2.0},
        {"x = Vo t + a t² / 2", kinematics_displacement, kinematics2::displacement, v({0, 3, -9.8, 2}), 0, -13.6},
        {"Vo = x / t - a t / 2", kinematics_displacement, kinematics2::initial_velocity, v({10, 0, -9.8, 2}), 0, 14.8},
        {"a = 2 (x - Vo t) / t²", kinematics_displacement, kinematics2::acceleration, v({10, 3, 0, 2}), 0, 2.0},
        {"range at 45°", projectile_range, 0, v({10, 9.8, 45}), 0, 10.204081632653061},
        {"range at 30°", projectile_range, 0, v({10, 9.8, 30}), 0, 8.836993916168092},
        {"range of nothing thrown", projectile_range, 0, v({0, 9.8, 0}), 0, 0.0},
        {"drag", drag_force, 0, v({10, 1.2, 0.5, 0.8}), 0, 24.0},
        {"Doppler at rest", doppler_shift, 0, v({0, 0, 1000}), doppler::moving_away, 1000.0},
        {"Doppler at rest, toward", doppler_shift, 0, v({0, 0, 1000}), doppler::moving_toward, 1000.0},
        // f (c - vd) / (c + vs), with sound at c = 343 m/s
        {"Doppler moving away", doppler_shift, 0, v({10, 20, 500}), doppler::moving_away,
         500.0 * (343 - 10) / (343 + 20)},
        {"Doppler moving toward", doppler_shift, 0, v({10, 20, 500}), doppler::moving_toward, 546.4396284829721},
        {"E = m g h + m v² / 2", mechanical_energy, 0, v({2, 9.8, 10, 3}), 0, 205.0},
        {"K = m v² / 2", kinetic_energy, kinetic::energy, v({0, 4, 5}), 0, 50.0},
        {"v = √(2 K / m)", kinetic_energy, kinetic::velocity, v({50, 4, 0}), 0, 5.0},
        {"m = 2 K / v²", kinetic_energy, kinetic::mass, v({50, 0, 5}), 0, 4.0},
        {"k = m w²", angular_frequency, oscillator::spring_constant, v({2, 0, 3}), oscillator::solved, 12.0},
        {"w = √(k / m)", angular_frequency, oscillator::frequency, v({0, 12, 3}), oscillator::solved, 2.0},
        {"m = k / w²", angular_frequency, oscillator::mass, v({2, 12, 0}), oscillator::solved, 3.0},
        {"w without a spring", angular_frequency, oscillator::frequency, v({0, 0, 3}), oscillator::solved, 0.0},
        {"W of a spring", spring_work, 0, v({0.1, 0, 100}), 0, 0.5},
        {"W to accelerate", work_to_accelerate, 0, v({0, 10, 2}), particle_work::joules, 100.0},
        {"W to accelerate in MeV", work_to_accelerate, 0, v({0, 10, 2}), particle_work::mev, 624219725343320.9},
        {"W to slow down", work_to_accelerate, 0, v({10, 0, 2}), particle_work::joules, -100.0},
        {"U = m g h", potential_energy, 0, v({2, 9.8, 10}), 0, 196.0},
        {"Fg of a person on the earth", gravitational_force, 0, v({5.97e24, 70, 6.371e6}), 0, 686.7252164166714},
    };
    for (const Case& c : cases) {
        const Solved s = c.formula(c.unknown, c.x);
        // Stops the test at the first row without a result, so the slot is not read when the
        // formula left it empty.
        ASSERT_TRUE(s.has(c.slot)) << c.what;
        // The tolerance is relative above 1 and absolute below it: the MeV row, at about 6.2e14,
        // may be off by some 6.2e5, while the rows expecting 0 still get 1e-9 instead of no
        // tolerance.
        EXPECT_NEAR(s.results[c.slot], c.expected, 1e-9 * std::max(1.0, std::fabs(c.expected))) << c.what;
    }
}

// A result that a double holds is had, whatever the middle steps of the
// formula as written would be: no false "out of range", 0 or NaN.
TEST(PhysicsLevel2Formulas, MiddleStepsNeitherOverflowNorUnderflow) {
    const Case cases[] = {
        {"w = √(1e300 / 1e-300)", angular_frequency, oscillator::frequency, v({0, 1e300, 1e-300}), oscillator::solved,
         1e300},
        {"its period 2π √(m / k)", angular_frequency, oscillator::frequency, v({0, 1e300, 1e-300}), oscillator::period,
         6.28318530718e-300},
        {"m = k / w² with w² below the doubles", angular_frequency, oscillator::mass, v({1e-200, 1e-300, 0}),
         oscillator::solved, 1e100},
        {"v = √(2 K / m) of 1e300 J in 1e-300 kg", kinetic_energy, kinetic::velocity, v({1e300, 1e-300, 0}), 0,
         1.4142135623730950e300},
        {"m = 2 K / v² with v² below the doubles", kinetic_energy, kinetic::mass, v({1e-300, 0, 1e-200}), 0, 2e100},
        {"K = m v² / 2 with v² beyond the doubles", kinetic_energy, kinetic::energy, v({0, 1e-300, 1e200}), 0, 5e99},
        {"W of a spring between equal huge stretches", spring_work, 0, v({1e300, 1e300, 1}), 0, 0.0},
        // ½k(Xi² − Xf²) as ½k(Xi − Xf)(Xi + Xf): no digits lost to cancellation
        {"W of a spring between near stretches", spring_work, 0, v({1.00000001, 1, 2}), 0, 1.99999999784505793e-8},
        {"W to accelerate between equal huge speeds", work_to_accelerate, 0, v({1e200, 1e200, 1}),
         particle_work::joules, 0.0},
        {"U = m g h with m g beyond the doubles", potential_energy, 0, v({1e300, 1e10, 1e-300}), 0, 1e10},
        {"Fg of two huge masses far apart", gravitational_force, 0, v({1e200, 1e200, 1e200}), 0, 6.67e-11},
        {"E of a tiny fast mass", mechanical_energy, 0, v({1e-300, 9.8, 0, 1e200}), 0, 5e99},
        {"D with V² beyond the doubles", drag_force, 0, v({1e200, 1e-300, 1, 1}), 0, 5e99},
        {"x of a long time", kinematics_displacement, kinematics2::displacement, v({0, 0, 1e-200, 1e200}), 0, 5e199},
        {"a over a short time", kinematics_displacement, kinematics2::acceleration, v({1e-300, 0, 0, 1e-200}), 0, 2e100},
    };
    for (const Case& c : cases) {
        const Solved s = c.formula(c.unknown, c.x);
        ASSERT_TRUE(s.has(c.slot)) << c.what;
        EXPECT_NEAR(s.results[c.slot], c.expected, 1e-15 * std::fabs(c.expected)) << c.what;
    }
}

// A mass, a distance, a spring constant or a kinetic energy typed negative
// is refused in words, not turned into a result (v = 5 m/s from m -4, K -50).
TEST(PhysicsLevel2Formulas, NegativeMagnitudesAreRefusedInWords) {
    struct Refusal {
        const char* what;
        Formula formula;
        std::size_t unknown;
        Values x;
        std::string_view message;
    } refusals[] = {
        {"v from m -4, K -50", kinetic_energy, kinetic::velocity, v({-50, -4, 0}), "A mass can not be negative."},
        {"v from K -50", kinetic_energy, kinetic::velocity, v({-50, 4, 0}), "The kinetic energy can not be negative."},
        {"K of a negative mass", kinetic_energy, kinetic::energy, v({0, -4, 5}), "A mass can not be negative."},
        {"m from K -50", kinetic_energy, kinetic::mass, v({-50, 0, 5}), "The kinetic energy can not be negative."},
        {"w of a negative mass", angular_frequency, oscillator::frequency, v({0, 12, -3}),
         "A mass can not be negative."},
        {"k of a negative mass", angular_frequency, oscillator::spring_constant, v({2, 0, -3}),
         "A mass can not be negative."},
        // m = k / w² of a negative k was a negative mass
        {"m of a negative spring constant", angular_frequency, oscillator::mass, v({2, -12, 0}),
         "The spring constant can not be negative."},
        {"E of a negative mass", mechanical_energy, 0, v({-2, 9.8, 10, 3}), "A mass can not be negative."},
        {"W of a negative mass", work_to_accelerate, 0, v({0, 10, -2}), "A mass can not be negative."},
        {"U of a negative mass", potential_energy, 0, v({-2, 9.8, 10}), "A mass can not be negative."},
        {"Fg of a negative mass", gravitational_force, 0, v({1, -1, 1}), "A mass can not be negative."},
        {"Fg at a negative distance", gravitational_force, 0, v({1, 1, -2}), "A distance can not be negative."},
    };
    for (const Refusal& r : refusals) EXPECT_EQ(r.formula(r.unknown, r.x).message, r.message) << r.what;
}

TEST(PhysicsLevel2Formulas, PeriodOfTheOscillator) {
    // T = 2π √(m / k): π for m = 3 and k = 12, whichever was solved for.
    for (const std::size_t unknown : {oscillator::frequency, oscillator::spring_constant, oscillator::mass}) {
        // The three values agree with each other, since 2² = 12 / 3, so solving for any one of
        // them gives back the same m and k, and the period is 2π √(3 / 12) = π each time.
        const Solved s = angular_frequency(unknown, v({2, 12, 3}));
        ASSERT_TRUE(s.has(oscillator::period)) << unknown;
        EXPECT_NEAR(s.results[oscillator::period], 3.14159265359, 1e-11);
    }
    // With k = 0 the frequency is √(0 / 3) = 0, a valid result, but the period would divide by k.
    // Its slot is left empty without turning the whole answer into a refusal.
    const Solved still = angular_frequency(oscillator::frequency, v({0, 0, 3}));
    EXPECT_TRUE(still.has(oscillator::solved));
    EXPECT_FALSE(still.has(oscillator::period));
    EXPECT_EQ(still.by_zero, 0u) << "no spring, so no period, and no message for it";
}

// A zero divisor asks for a box, while a negative number under a square root, such as -50 / 4,
// gives a message. The row with a = 4.9e-324 shows that a nonzero input can still lead to a zero
// divisor: it is the smallest positive double, and half of it rounds to 0.
TEST(PhysicsLevel2Formulas, Refusals) {
    struct Refusal {
        const char* what;
        Formula formula;
        std::size_t unknown;
        Values x;
        bool by_zero;  // else a message
    } refusals[] = {
        {"a with t = 0", kinematics_velocity, kinematics1::acceleration, v({10, 4, 0, 0}), true},
        {"t with a = 0", kinematics_velocity, kinematics1::time, v({10, 4, 0, 0}), true},
        {"eq 2: a with t = 0", kinematics_displacement, kinematics2::acceleration, v({10, 3, 0, 0}), true},
        {"eq 2: Vo with t = 0", kinematics_displacement, kinematics2::initial_velocity, v({10, 0, -9.8, 0}), true},
        {"eq 2: t with a too small to halve", kinematics_displacement, kinematics2::time, v({10, 1, 4.9e-324, 0}),
         true},
        {"no gravity", projectile_range, 0, v({10, 0, 45}), true},
        {"m with v = 0", kinetic_energy, kinetic::mass, v({50, 0, 0}), true},
        {"v with m = 0", kinetic_energy, kinetic::velocity, v({50, 0, 0}), true},
        {"v with K / m < 0", kinetic_energy, kinetic::velocity, v({-50, 4, 0}), false},
        {"w with m = 0", angular_frequency, oscillator::frequency, v({0, 12, 0}), true},
        {"w with k / m < 0", angular_frequency, oscillator::frequency, v({0, -12, 3}), false},
        {"m with w = 0", angular_frequency, oscillator::mass, v({0, 12, 0}), true},
        {"Fg with r = 0", gravitational_force, 0, v({1, 1, 0}), true},
    };
    for (const Refusal& r : refusals) {
        const Solved s = r.formula(r.unknown, r.x);
        EXPECT_TRUE(s.refused()) << r.what;
        EXPECT_EQ(s.by_zero_boxes, r.by_zero ? 1 : 0) << r.what;
        // Box and message exclude each other: the message is empty exactly when the box is due.
        EXPECT_EQ(s.message.empty(), r.by_zero) << r.what;
    }
}

TEST(PhysicsLevel2Formulas, TimeToADisplacement) {
    using namespace time_roots;
    // The two roots come in the order of the formula, which is not always ascending: the last row
    // has -0.99 before -3.09. For complex roots, first is the real part, 10 / 9.8 = 1.02, and
    // second the size of the imaginary part, √96 / 9.8 = 0.9998.
    struct Roots {
        const char* what;
        double x, vo, a;
        // offered is the earliest root not before 0, or 0 when there is none: 1 for the roots -1
        // and 1, but 0 for two negative or two complex roots.
        double first, second, offered;
        bool complex;
    } cases[] = {
        {"dropped 4.9 m", -4.9, 0, -9.8, -1.0, 1.0, 1.0, false},
        {"thrown up past 15 m: on the way up first", 15, 20, -9.8, 0.9902418223482652, 3.091390830712959,
         0.9902418223482652, false},
        {"never as high as 10 m", 10, 10, -9.8, 1.0204081632653061, 0.9997917317482358, 0.0, true},
        {"both times before the start", -15, 20, 9.8, -0.9902418223482652, -3.091390830712959, 0.0, false},
    };
    for (const Roots& c : cases) {
        const Solved s = kinematics_displacement(kinematics2::time, v({c.x, c.vo, c.a, 0}));
        ASSERT_TRUE(s.has(offered)) << c.what;
        // The bare first, second, offered and complex are slot numbers from time_roots, while
        // c.first and its neighbours are the values the row expects.
        EXPECT_NEAR(s.results[first], c.first, 1e-12) << c.what;
        EXPECT_NEAR(s.results[second], c.second, 1e-12) << c.what;
        EXPECT_NEAR(s.results[offered], c.offered, 1e-12) << c.what;
        EXPECT_EQ(s.results[complex] != 0.0, c.complex) << c.what;
    }
}

// Each direction has its own divisor, 343 - vs toward and 343 + vs away, so a source at 343 or
// -343 m/s loses only one of the two results. The other is 1000 · 343 / 686 = 500.
TEST(PhysicsLevel2Formulas, DopplerAtTheSpeedOfSound) {
    const Solved toward = doppler_shift(0, v({0, 343, 1000}));
    EXPECT_FALSE(toward.has(doppler::moving_toward));
    EXPECT_NEAR(toward.results[doppler::moving_away], 500.0, 1e-12);
    const Solved away = doppler_shift(0, v({0, -343, 1000}));
    EXPECT_FALSE(away.has(doppler::moving_away));
    EXPECT_NEAR(away.results[doppler::moving_toward], 500.0, 1e-12);
}

TEST(PhysicsLevel2Formulas, DragCoefficientRule) {
    // The accepted range is 0 < c ≤ 1: 1.0 itself passes, and 1.0000001 is already too much.
    for (double c : {1.0, 0.5, 1e-9}) EXPECT_TRUE(drag_coefficient_accepted(c)) << c;
    for (double c : {0.0, 1.5, -0.5, 1.0000001}) EXPECT_FALSE(drag_coefficient_accepted(c)) << c;
}

// The sums are kept undivided: the mass at the origin adds only to the total, the second one adds
// 3 · 4 and 3 · 8. Small whole numbers are exact in a double, so EXPECT_EQ is enough.
TEST(PhysicsLevel2Formulas, CentreOfMassSums) {
    MassSums sums;
    sums.add(1, 0, 0);
    sums.add(3, 4, 8);
    EXPECT_EQ(sums.total, 4.0);
    EXPECT_EQ(sums.mx, 12.0);
    EXPECT_EQ(sums.my, 24.0);
}

TEST(RotationalInertiaBodies, InertiaOfEachBody) {
    using namespace rotational_inertia;
    // A row names just the dimensions its body uses. For item 4 both terms count: 12 · 2² / 12 +
    // 12 · 1² / 4 = 4 + 3 = 7.
    struct BodyCase {
        int item;
        double m;
        Dimensions d;
        double expected;  // kg·m²
    } cases[] = {
        {1, 2, {.outside_radius = 0.5}, 0.5},                          // m R²
        {2, 2, {.outside_radius = 0.5, .inside_radius = 0.3}, 0.34},   // m (R² + Ri²) / 2
        {3, 2, {.outside_radius = 0.5}, 0.25},                         // m R² / 2
        {4, 12, {.outside_radius = 1, .length = 2}, 7.0},              // m L² / 12 + m R² / 4
        {5, 12, {.length = 2}, 4.0},                                   // m L² / 12
        {6, 3, {.length = 2}, 4.0},                                    // m L² / 3
        {7, 2, {.outside_radius = 0.5}, 0.2},                          // 2 m R² / 5
        {8, 3, {.outside_radius = 1}, 2.0},                            // 2 m R² / 3
        {9, 2, {.outside_radius = 1}, 1.0},                            // m R² / 2
        {10, 12, {.width = 1, .length = 1}, 2.0},                      // m (W² + L²) / 12
    };
    // Must hold before the loop, which indexes the list up to its tenth entry.
    ASSERT_EQ(bodies().size(), 10u);
    for (const BodyCase& c : cases) {
        const Body& body = bodies()[static_cast<std::size_t>(c.item - 1)];
        EXPECT_NEAR(body.inertia(c.m, c.d), c.expected, 1e-12) << body.item;
    }
    // The shifted inertia is I + m d², here 0.2 + 2 · 1² = 2.2.
    EXPECT_NEAR(parallel_axis(0.2, 2, 1), 2.2, 1e-12);
}

}  // namespace
