// The formulas of Physics - Level 1 as plain functions; the expected values
// were worked out by hand.
#include <gtest/gtest.h>

#include "formula_values.h"
#include "topics/physics_level1_formulas.h"

namespace {

using namespace physics_level1;
using solver::Values;

TEST(PhysicsLevel1Formulas, ChooseTheUnknown) {
    struct Case {
        const char* what;
        Solved (*formula)(std::size_t, const Values&);
        std::size_t unknown;
        Values x;
        double expected;
    } cases[] = {
        {"F = m a, m 2, a -9.8", newtons_second_law, newton::force, v({0, 2, -9.8}), -19.6},
        {"a = F / m", newtons_second_law, newton::acceleration, v({10, 4, 0}), 2.5},
        {"m = F / a", newtons_second_law, newton::mass, v({10, 0, 5}), 2.0},
        {"p = m v", simple_momentum, momentum::momentum, v({0, 3, 4}), 12.0},
        {"v = p / m", simple_momentum, momentum::velocity, v({12, 3, 0}), 4.0},
        {"F = -k x", hookes_law, hooke::force, v({0, 5, 2}), -10.0},
        {"x = -F / k, F -10, k 5", hookes_law, hooke::distance, v({-10, 5, 0}), 2.0},
        {"k = -F / x", hookes_law, hooke::spring_constant, v({-10, 0, 2}), 5.0},
    };
    for (const Case& c : cases) {
        const Solved s = c.formula(c.unknown, c.x);
        ASSERT_TRUE(s.has(0)) << c.what;
        EXPECT_DOUBLE_EQ(s.results[0], c.expected) << c.what;
    }
    EXPECT_EQ(newtons_second_law(newton::acceleration, v({10, 0, 0})).by_zero_boxes, 1);
    EXPECT_EQ(simple_momentum(momentum::mass, v({12, 0, 0})).by_zero_boxes, 1);
    EXPECT_EQ(hookes_law(hooke::distance, v({-10, 0, 0})).by_zero_boxes, 1);
}

TEST(PhysicsLevel1Formulas, WaveNumbers) {
    const Solved s = wave_numbers(0, v({2.0}));
    EXPECT_DOUBLE_EQ(s.results[waves::wave_number], 0.5);
    EXPECT_DOUBLE_EQ(s.results[waves::angular_wave_number], 3.14159265359);
    EXPECT_DOUBLE_EQ(s.results[waves::frequency], 149896229.0);
    EXPECT_NEAR(s.results[waves::period], 6.67128190396e-9, 1e-20);
    // A tiny wavelength: the frequency is beyond a double, the period is not.
    EXPECT_NEAR(wave_numbers(0, v({1e-300})).results[waves::period], 3.3356409519815204e-309, 1e-320);
    EXPECT_EQ(wave_numbers(0, v({0.0})).by_zero_boxes, 1);
    EXPECT_EQ(wave_numbers(0, v({-1.0})).message, "The wavelength can not be negative.");
}

TEST(PhysicsLevel1Formulas, WaveVelocityOnAString) {
    using namespace string_wave;
    const Solved s = wave_velocity_on_string(0, v({100, 0, 2, 0.02}));
    EXPECT_DOUBLE_EQ(s.results[linear_density], 0.01);
    EXPECT_DOUBLE_EQ(s.results[velocity], 100.0);
    EXPECT_DOUBLE_EQ(s.results[travel_time], 0.02);
    EXPECT_DOUBLE_EQ(s.results[string_mass], 0.02);
    EXPECT_EQ(wave_velocity_on_string(0, v({100, 0, 0, 1})).by_zero_boxes, 2);  // no length, then no density
    EXPECT_EQ(wave_velocity_on_string(0, v({100, 0, 2, 0})).by_zero_boxes, 1);
    const Solved slack = wave_velocity_on_string(0, v({0, 0.01, 2}));
    EXPECT_TRUE(slack.has(velocity));
    EXPECT_FALSE(slack.has(travel_time));  // no tension carries no pulse
    EXPECT_FALSE(wave_velocity_on_string(0, v({-1, 0.01, 2})).message.empty());
}

TEST(PhysicsLevel1Formulas, UniformCircularMotion) {
    EXPECT_DOUBLE_EQ(uniform_circular_motion(0, v({3, 2})).results[0], 4.5);
    EXPECT_EQ(uniform_circular_motion(0, v({0, 5})).results[0], 0.0);
    EXPECT_EQ(uniform_circular_motion(0, v({3, 0})).by_zero_boxes, 1);
    EXPECT_EQ(uniform_circular_motion(0, v({3, -1})).message, "The radius can not be negative.");
    // v² beyond a double, v² / r not
    EXPECT_NEAR(uniform_circular_motion(0, v({1e200, 1e200})).results[0], 1e200, 1e185);
}

// A mass, a length, a density, a tension or a spring constant typed negative
// is refused in words, one line for the first of them.
TEST(PhysicsLevel1Formulas, NegativeMagnitudesAreRefusedInWords) {
    using namespace string_wave;
    EXPECT_EQ(newtons_second_law(newton::force, v({0, -2, 9.8})).message, "A mass can not be negative.");
    EXPECT_EQ(newtons_second_law(newton::acceleration, v({10, -2, 0})).message, "A mass can not be negative.");
    EXPECT_EQ(simple_momentum(momentum::momentum, v({0, -3, 4})).message, "A mass can not be negative.");
    EXPECT_EQ(wave_velocity_on_string(0, v({-1, 0.01, 2})).message, "The tension can not be negative.");
    EXPECT_EQ(wave_velocity_on_string(0, v({1, -0.01, 2})).message, "The density can not be negative.");
    EXPECT_EQ(wave_velocity_on_string(0, v({1, 0.01, -2})).message, "A length can not be negative.");
    EXPECT_EQ(wave_velocity_on_string(0, v({1, 0, 2, -1})).message, "A mass can not be negative.");
    EXPECT_EQ(hookes_law(hooke::force, v({0, -5, 2})).message, "The spring constant can not be negative.");
    EXPECT_EQ(hookes_law(hooke::distance, v({10, -5, 0})).message, "The spring constant can not be negative.");
    // Solved for, k would come out negative where F and x share a sign.
    EXPECT_EQ(hookes_law(hooke::spring_constant, v({10, 0, 0.05})).message, "A spring pushes back: F and x have opposite signs.");
    EXPECT_EQ(hookes_law(hooke::spring_constant, v({-10, 0, -0.05})).message, "A spring pushes back: F and x have opposite signs.");
    EXPECT_DOUBLE_EQ(hookes_law(hooke::spring_constant, v({10, 0, -0.05})).results[0], 200.0);
    // The signed quantities stay signed: a force against the stretch, a velocity backwards.
    EXPECT_DOUBLE_EQ(simple_momentum(momentum::momentum, v({0, 3, -4})).results[0], -12.0);
    EXPECT_DOUBLE_EQ(hookes_law(hooke::force, v({0, 5, -2})).results[0], 10.0);
}

}  // namespace
