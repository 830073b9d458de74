// The formulas of Electrostatics/Dynamics, Quantum Physics and Control
// Systems as plain functions; expected values worked out independently
// (closed forms, not the program's own steps).
#include <gtest/gtest.h>

#include "formula_values.h"

#include <cmath>

#include "topics/control_systems_formulas.h"
#include "topics/electrostatics_formulas.h"
#include "topics/quantum_formulas.h"

namespace {

using solver::Values;


TEST(ElectrostaticsFormulas, CoulombInItsThreeDirections) {
    using namespace electrostatics;
    using namespace electrostatics::coulomb;
    // slots: q2, r, F, q1; k = 8.988e9, as the solver's heading states it
    EXPECT_NEAR(coulombs_law(force, v({1e-6, 1, 0, 1e-6})).results[force], 0.008988, 1e-15);
    EXPECT_NEAR(coulombs_law(charge2, v({0, 1, 0.008988, 1e-6})).results[charge2], 1e-6, 1e-18);
    EXPECT_NEAR(coulombs_law(separation, v({1e-6, 0, 0.008988, 1e-6})).results[separation], 1.0, 1e-12);
    EXPECT_EQ(coulombs_law(separation, v({-1e-6, 0, 1, 1e-6})).message, "Negative Square Root Error.");
    EXPECT_EQ(coulombs_law(charge2, v({0, 1, 1, 0})).by_zero_boxes, 1);
    EXPECT_EQ(coulombs_law(separation, v({1, 0, 0, 1})).by_zero_boxes, 1);
    EXPECT_EQ(coulombs_law(force, v({1, 0, 0, 1})).by_zero_boxes, 1);
}

// A result a double holds is had, whatever its middle steps would be.
TEST(ElectrostaticsFormulas, MiddleStepsNeitherOverflowNorUnderflow) {
    using namespace electrostatics;
    using namespace electrostatics::coulomb;
    // √(8.988e9 · 49 / 1e-300)
    EXPECT_NEAR(coulombs_law(separation, v({7, 0, 1e-300, 7})).results[separation], 6.636354420915146e155, 1e142);
    // No charge, no force, however close.
    EXPECT_EQ(coulombs_law(force, v({0, 1e-300, 0, 1})).results[force], 0.0);
    // r² / (k q1) · F with r² = 1e-400
    EXPECT_NEAR(coulombs_law(charge2, v({0, 1e-200, 1e300, 1})).results[charge2], 1.1125945705384958e-110, 1e-123);
    // V = q / (4π εo r) = 1 / 1.1121237993708601e-10; E = V / r is beyond a double
    const Solved e = field_and_voltage(0, v({1e-300, 1e-300}));
    EXPECT_NEAR(e.results[point_charge::voltage], 8991804694.456771, 1e-5);
    EXPECT_TRUE(std::isinf(e.results[point_charge::field]));
    // εo A / d with εo / d beyond a double
    // (1e-320 is held as the subnormal 9.99988867182683e-321)
    EXPECT_NEAR(plate_capacitor(0, v({1e-10, 1e-320})).results[0], 8.850098526530133e298, 1e285);
    // N Φ / i with Φ / i beyond a double
    EXPECT_NEAR(inductance(0, v({1e-5, 1e300, 1e-10})).results[0], 1e305, 1e292);
}

TEST(ElectrostaticsFormulas, FieldCapacitorInductance) {
    using namespace electrostatics;
    // At a distance of 1 the field, over r², and the voltage, over r, have the same value.
    const Solved e = field_and_voltage(0, v({1e-9, 1}));
    // 1e-9 / (4π·8.85e-12), with π taken as 3.14159265359
    EXPECT_NEAR(e.results[point_charge::field], 8.991804694456771, 1e-12);
    EXPECT_NEAR(e.results[point_charge::voltage], 8.991804694456771, 1e-12);
    EXPECT_EQ(field_and_voltage(0, v({1e-9, 0})).by_zero_boxes, 1);
    EXPECT_DOUBLE_EQ(plate_capacitor(0, v({1, 0.001})).results[0], 8.85e-9);
    EXPECT_EQ(plate_capacitor(0, v({1, 0})).by_zero_boxes, 1);
    // Turns times flux over current: 100 · 0.01 / 2 = 0.5.
    EXPECT_DOUBLE_EQ(inductance(0, v({100, 0.01, 2})).results[0], 0.5);
    EXPECT_EQ(inductance(0, v({100, 0.01, 0})).by_zero_boxes, 1);
}

TEST(QuantumFormulas, LengthsInAngstromsAndMetres) {
    using namespace quantum;
    // The peak is 2.898e7 / 5800 = 4996.55 angstroms, and the same length in metres is 1e-10 times
    // that. Zero temperature is a division by zero, a negative one a message.
    const Solved sun = spectral_radiancy(0, v({5800}));
    EXPECT_NEAR(sun.results[black_body::peak_angstroms], 4996.551724137931, 1e-9);
    EXPECT_NEAR(sun.results[black_body::peak_metres], 4.996551724137931e-7, 1e-19);
    EXPECT_NEAR(sun.results[black_body::radiancy], 64164532.32, 1e-3);
    EXPECT_EQ(spectral_radiancy(0, v({0})).by_zero_boxes, 1);
    EXPECT_FALSE(spectral_radiancy(0, v({-5})).message.empty());

    EXPECT_NEAR(de_broglie_wavelength(0, v({100})).results[wavelength::angstroms], 1.226482854991938, 1e-12);
    EXPECT_EQ(de_broglie_wavelength(0, v({0})).by_zero_boxes, 1);
    EXPECT_FALSE(de_broglie_wavelength(0, v({-100})).message.empty());

    EXPECT_NEAR(compton_shift(0, v({90})).results[wavelength::angstroms], 0.024262202742093706, 1e-12);
    // An angle of 0 is valid input: 1 - cos 0 makes the shift exactly 0, with no refusal.
    EXPECT_EQ(compton_shift(0, v({0})).results[wavelength::metres], 0.0);

    EXPECT_DOUBLE_EQ(uncertainty(0, v({1e-9})).results[0], 5.273e-26);
    EXPECT_EQ(uncertainty(0, v({0})).by_zero_boxes, 1);
}

// A distance, an area, a temperature or an uncertainty typed negative is
// refused in words, not turned into a voltage, a negative capacitance or
// "Uncertainty in T >= -1.758e-030 sec".
TEST(ElectroQuantumFormulas, NegativeMagnitudesAreRefusedInWords) {
    using namespace electrostatics;
    const struct {
        const char* what;
        Solved s;
        std::string_view message;
    } refusals[] = {
        {"voltage at r = -2", field_and_voltage(0, v({1e-9, -2})), "A distance can not be negative."},
        {"capacitor of a negative area", plate_capacitor(0, v({-1, 0.001})), "The area can not be negative."},
        {"capacitor of a negative gap", plate_capacitor(0, v({1, -0.001})), "A distance can not be negative."},
        {"Coulomb force at r = -1", coulombs_law(coulomb::force, v({1e-6, -1, 0, 1e-6})),
         "A distance can not be negative."},
        {"Coulomb charge at r = -1", coulombs_law(coulomb::charge2, v({0, -1, 1, 1e-6})),
         "A distance can not be negative."},
        // Solving for it, the separation's slot holds the last pass's value, typed or not.
        {"Coulomb separation after a pass at r = -1", coulombs_law(coulomb::separation, v({1e-6, -1, 0.008988, 1e-6})),
         ""},
        {"black body below 0 °K", quantum::spectral_radiancy(0, v({-5})),
         "The absolute temperature can not be negative."},
        {"uncertainty of -3e-5", quantum::uncertainty(0, v({-3e-5})), "An uncertainty can not be negative."},
    };
    for (const auto& r : refusals) EXPECT_EQ(r.s.message, r.message) << r.what;
}

TEST(QuantumFormulas, MiddleStepsNeitherOverflowNorUnderflow) {
    using namespace quantum;
    // h / √(2 Mo e V) at V = 1e-300, in angstroms
    EXPECT_NEAR(de_broglie_wavelength(0, v({1e-300})).results[wavelength::angstroms], 1.226482854991938e151, 1e138);
    // σ T⁴ at T = 1e78, where T⁴ alone is beyond a double
    EXPECT_NEAR(spectral_radiancy(0, v({1e78})).results[black_body::radiancy], 5.67e304, 1e291);
}

TEST(ControlFormulas, OvershootAndZetaBothWays) {
    using namespace control;
    using namespace control::overshoot;
    // 100·e^(-π·0.5/√0.75), e the base of the natural logarithm
    EXPECT_NEAR(overshoot_or_zeta(0, v({0.5, 0})).results[percent], 16.303353482156100, 1e-9);
    EXPECT_NEAR(overshoot_or_zeta(0, v({0.3, 0})).results[percent], 37.232610492656219, 1e-9);
    // ζ = -ln(OS/100) / √(π² + ln²(OS/100)), the closed form of the search
    EXPECT_NEAR(overshoot_or_zeta(0, v({0, 16.303})).results[zeta], 0.5000044826552191, 1e-6);
    EXPECT_NEAR(overshoot_or_zeta(0, v({0, 50})).results[zeta], 0.2154537619662468, 1e-6);
    const Solved none = overshoot_or_zeta(0, v({0, 0}));
    EXPECT_EQ(none.results[zeta], 0.0);
    EXPECT_EQ(none.results[percent], 0.0);
    for (double z : {1.0, 1.5, -0.5}) EXPECT_FALSE(overshoot_or_zeta(0, v({z, 0})).message.empty()) << z;
    EXPECT_FALSE(overshoot_or_zeta(0, v({0, -5})).message.empty());
    // No underdamped system overshoots by more than its step.
    EXPECT_EQ(overshoot_or_zeta(0, v({0, 100.5})).message, "The overshoot can not be above 100 %.");
    EXPECT_NEAR(overshoot_or_zeta(0, v({0, 100})).results[zeta], 0.0001, 1e-9);
}

TEST(ControlFormulas, SettlingAndPeakTime) {
    using namespace control;
    using namespace control::response;
    // Settling time is 4 / (0.5 · 2) = 4, peak time π / (2 · √0.75) = 1.8138.
    const Solved s = settling_and_peak_time(0, v({0.5, 2}));
    EXPECT_DOUBLE_EQ(s.results[settling_time], 4.0);
    EXPECT_NEAR(s.results[peak_time], 1.8137993642342178, 1e-9);
    EXPECT_EQ(settling_and_peak_time(0, v({0, 2})).by_zero_boxes, 1);
    EXPECT_EQ(settling_and_peak_time(0, v({0.5, 0})).by_zero_boxes, 1);
    // ζ = 1 would make the peak time's divisor zero, yet it is answered with a message, not
    // counted as a division by zero.
    EXPECT_FALSE(settling_and_peak_time(0, v({1.0, 2})).message.empty());
    EXPECT_FALSE(settling_and_peak_time(0, v({0.5, -2})).message.empty());
}

}  // namespace
