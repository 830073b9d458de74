// Sine and cosine of angles in degrees: exact at whole right angles, the
// program's multiplier 0.017453292519944444 everywhere else; and the
// solvers that turn degrees into them. Expected values from python3.
#include <cmath>

#include <gtest/gtest.h>

#include "formula_values.h"
#include "topics/degrees.h"
#include "topics/physics_level2_formulas.h"
#include "topics/quantum_formulas.h"

namespace {

using topics::cos_degrees;
using topics::sin_degrees;

TEST(Degrees, RightAnglesAreExact) {
    struct Case {
        double degrees, sine, cosine;
    } cases[] = {
        {0, 0, 1},     {90, 1, 0},    {180, 0, -1},  {270, -1, 0},  {360, 0, 1},    {-90, -1, 0},
        {-180, 0, -1}, {-270, 1, 0},  {450, 1, 0},   {-720, 0, 1},  {-0.0, 0, 1},
        {90 * 0x1p55, 0, 1},  // 2^53 turns and more: still a whole number of them
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sin_degrees(c.degrees), c.sine) << c.degrees;
        EXPECT_EQ(cos_degrees(c.degrees), c.cosine) << c.degrees;
        EXPECT_FALSE(std::signbit(sin_degrees(c.degrees)) && sin_degrees(c.degrees) == 0.0) << c.degrees;
    }
}

TEST(Degrees, OtherAnglesGoThroughTheProgramsMultiplier) {
    EXPECT_DOUBLE_EQ(sin_degrees(30), 0.5000000000000299);
    EXPECT_DOUBLE_EQ(cos_degrees(60), 0.49999999999994027);
    EXPECT_DOUBLE_EQ(sin_degrees(45.5), std::sin(45.5 * 0.017453292519944444));
    EXPECT_TRUE(std::isnan(sin_degrees(INFINITY)));
}

// v 10 m/s, g 9.8 m/s²: straight up it lands where it started.
TEST(Degrees, TheProjectileAtRightAnglesLandsAtItsStart) {
    using namespace physics_level2;
    for (const double degrees : {90.0, 180.0, -90.0})
        EXPECT_EQ(projectile_range(0, v({10, 9.8, degrees})).results[0], 0.0) << degrees;
    EXPECT_DOUBLE_EQ(projectile_range(0, v({10, 9.8, 45})).results[0], 10.204081632653061);
}

// 1 - cos θ is 1 at 90 and 270 degrees and 2 at 180: h/(Mo c) and twice it.
TEST(Degrees, TheComptonShiftAtRightAngles) {
    using namespace quantum;
    const double quarter = compton_shift(0, v({90})).results[wavelength::metres];
    EXPECT_DOUBLE_EQ(quarter, 2.426220274209371e-12);
    EXPECT_EQ(compton_shift(0, v({270})).results[wavelength::metres], quarter);
    EXPECT_EQ(compton_shift(0, v({180})).results[wavelength::metres], 2.0 * quarter);
}

}  // namespace
