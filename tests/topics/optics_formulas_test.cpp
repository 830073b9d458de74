// The formulas of Optics as plain functions; the expected values were
// worked out apart (python3).
#include <gtest/gtest.h>

#include "formula_values.h"
#include "topics/optics_formulas.h"

namespace {

using namespace optics;
using solver::Values;

// The critical angle is the arcsine of n2 / n1: asin(1 / 1.5) = 0.7297, or 41.81 degrees.
// Brewster's angle is the arctangent of the same ratio: atan(1.33) = 0.9261. The two Brewster
// cases swap the media, so their angles add up to 90 degrees: 53.061 + 36.939.
TEST(OpticsFormulas, CriticalAndBrewsterAngles) {
    struct Case {
        const char* what;
        // Both formulas have the signature shared by the solvers, whose first argument picks the
        // unknown. There is no choice of unknown here, so 0 is passed.
        Solved (*formula)(std::size_t, const Values&);
        double n1, n2;
        double radians, degrees;
    } cases[] = {
        {"critical, glass 1.5 to vacuum", critical_angle, 1.5, 1.0, 0.7297276562269663, 41.810314895778596},
        {"critical, water to vacuum", critical_angle, 1.33, 1.0, 0.8509085144778487, 48.753466631324024},
        {"critical, 30% sugar solution to vacuum", critical_angle, 1.38, 1.0, 0.810508486202186, 46.438715518919516},
        {"Brewster, vacuum to water", brewster_angle, 1.0, 1.33, 0.9260932955034623, 53.06123726770667},
        {"Brewster, water to vacuum", brewster_angle, 1.33, 1.0, 0.6447030312914342, 36.9387627322874},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Solved s = c.formula(0, v({c.n1, c.n2}));
        ASSERT_FALSE(s.refused());
        EXPECT_NEAR(s.results[reflection::radians], c.radians, 1e-12);
        EXPECT_NEAR(s.results[reflection::degrees], c.degrees, 1e-9);
    }
}

TEST(OpticsFormulas, AngleRefusals) {
    // The view is used after the temporary result it came from is gone, so the message text has to
    // live outside that result, as a string literal does.
    const std::string_view no_reflection = critical_angle(0, v({1.0, 2.42})).message;
    EXPECT_EQ(no_reflection.substr(0, 37), "Total reflection not possible if the\n");
    EXPECT_EQ(critical_angle(0, v({1.33, 1.33})).message, no_reflection);  // equal indexes too
    // In two of these pairs, (0, 1) and (-1.5, 1), n1 is also below n2. Expecting the index
    // message there fixes the order of the checks in critical_angle: the sign of the indexes comes
    // before the possibility of total reflection.
    for (const Values& x : {v({0.0, 1.0}), v({1.5, 0.0}), v({-1.5, 1.0}), v({1.5, -1.0})}) {
        EXPECT_EQ(critical_angle(0, x).message, "A refractive index must be greater than zero.");
        EXPECT_EQ(brewster_angle(0, x).message, "A refractive index must be greater than zero.");
    }
}

TEST(OpticsFormulas, DoubleSlit) {
    using namespace interference;
    const Solved s = double_slit(0, v({1e-4, 1.0, 5e-7}));
    ASSERT_FALSE(s.refused());
    EXPECT_NEAR(s.results[max_angle], 0.005000020833567711, 1e-15);
    EXPECT_NEAR(s.results[max_degrees], 0.2864800912408948, 1e-12);
    EXPECT_NEAR(s.results[min_angle], 0.0025000026041739907, 1e-15);
    EXPECT_NEAR(s.results[min_degrees], 0.14323959799087516, 1e-12);
    EXPECT_NEAR(s.results[max_distance], 0.0050000625011718995, 1e-15);
    EXPECT_NEAR(s.results[min_distance], 0.002500007812536621, 1e-15);
    // No slit distance, a wavelength of zero or below, one of the two
    // negative, or a wavelength not below the slit distance.
    for (const Values& x : {v({0, 1, 5e-7}), v({1e-4, 1, 0}), v({1e-4, 1, -5e-7}), v({-1e-4, 1, 5e-7}),
                            v({1e-4, 1, 1e-4}), v({1e-4, 1, 2e-4})})
        EXPECT_EQ(double_slit(0, x).boxed_message, "Error in data - recheck and enter again");
    // A screen behind the slits is at a distance: a negative one is refused in words.
    EXPECT_EQ(double_slit(0, v({1e-4, -1, 5e-7})).message, "A distance can not be negative.");
}

// L·λ/√(d² − λ²) of slits 1e200 m apart: d² is beyond a double, the distance is not.
TEST(OpticsFormulas, DoubleSlitOfHugeSlits) {
    using namespace interference;
    const Solved s = double_slit(0, v({1e200, 1, 1e199}));
    ASSERT_FALSE(s.refused());
    EXPECT_NEAR(s.results[max_distance], 0.10050378152592121, 1e-15);
    EXPECT_NEAR(s.results[min_distance], 0.050062617432175887, 1e-15);
}

TEST(OpticsFormulas, RayleighCriterion) {
    using namespace rayleigh;
    // The angle is 1.22 * wavelength / diameter: 1.22 * 5.5e-7 / 0.1 = 6.71e-6. The other two
    // calls turn the same relation round. The slot of the unknown holds 0 as a placeholder and
    // must not be taken for a zero the user gave.
    const Solved theta = rayleigh_criterion(separation, v({5.5e-7, 0.1, 0}));
    EXPECT_NEAR(theta.results[solved], 6.71e-6, 1e-18);
    EXPECT_NEAR(theta.results[in_other_units], 6.71e-6 * 57.29577951307855, 1e-15);
    const Solved lambda = rayleigh_criterion(wavelength, v({0, 0.1, 6.71e-6}));
    EXPECT_NEAR(lambda.results[solved], 5.5e-7, 1e-18);
    // The second result depends on the unknown: degrees for an angle, and angstroms for a
    // wavelength, where 5.5e-7 m is 5500.
    EXPECT_NEAR(lambda.results[in_other_units], 5500.0, 1e-8);
    EXPECT_NEAR(rayleigh_criterion(diameter, v({5.5e-7, 0, 6.71e-6})).results[solved], 0.1, 1e-15);
    // A zero given, or left by a zero divisor, anywhere.
    for (const auto& [unknown, x] : {std::pair{separation, v({5.5e-7, 0, 0})}, std::pair{separation, v({0, 0.1, 0})},
                                     std::pair{diameter, v({5.5e-7, 0, 0})}, std::pair{diameter, v({0, 0, 6.71e-6})},
                                     std::pair{wavelength, v({0, 0, 6.71e-6})}, std::pair{wavelength, v({0, 0.1, 0})}})
        EXPECT_EQ(rayleigh_criterion(unknown, x).by_zero_boxes, 1);
}

TEST(OpticsFormulas, SpeedInAMedium) {
    // Speed and index share one relation, 299792458 divided by the other value; 299792458 / 1.33 =
    // 225407863.16.
    EXPECT_NEAR(speed_in_medium(medium::speed, v({1.33, 0})).results[0], 225407863.15789473, 1e-6);
    EXPECT_NEAR(speed_in_medium(medium::index, v({0, 225407863.2})).results[0], 1.3299999997515615, 1e-12);
    // Zero and negative values are reported differently: a zero raises the divide-by-zero box, a
    // negative one gives a message.
    EXPECT_EQ(speed_in_medium(medium::speed, v({0, 0})).by_zero_boxes, 1);
    EXPECT_EQ(speed_in_medium(medium::index, v({1.33, 0})).by_zero_boxes, 1);
    EXPECT_EQ(speed_in_medium(medium::speed, v({-1.33, 0})).message, "A refractive index must be greater than zero.");
    EXPECT_EQ(speed_in_medium(medium::index, v({0, -3e8})).message,
              "The speed of light in a medium must be greater than zero.");
}

TEST(OpticsFormulas, MaterialTableInMenuOrder) {
    // The table's order is the menu's order, so inserting or moving a row changes which material a
    // menu position selects.
    ASSERT_EQ(std::size(kMaterials), 15u);
    EXPECT_EQ(kMaterials[0].menu_text, "Vacumn");
    EXPECT_EQ(kMaterials[2].menu_text, "Water 20°C");
    EXPECT_EQ(kMaterials[5].menu_text, "30% Sugar soln");
    EXPECT_EQ(kMaterials[5].index, 1.38);
    EXPECT_EQ(kMaterials[13].index, 2.42);
    EXPECT_EQ(kMaterials[14].menu_text, "Enter your own");
    // The last entry has no index of its own, which marks it as the one whose value must be typed.
    // Giving it a number would make it an ordinary material.
    EXPECT_FALSE(kMaterials[14].index);
}

}  // namespace
