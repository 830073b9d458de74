// The wide-range arithmetic of the formulas: one rounding at the end, the
// same infinity or subnormal a single double operation would give there.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "topics/wide.h"

namespace {

using topics::Wide;

TEST(Wide, MiddleStepsBeyondADoubleLeaveTheResultThatFits) {
    EXPECT_EQ((Wide(1e300) * 1e300 / 1e300).value(), 1e300);
    EXPECT_EQ((Wide(1e-300) * 1e-300 / 1e-300).value(), 1e-300);
    EXPECT_EQ((Wide(-3.0) * 7.0).value(), -21.0);
    EXPECT_EQ((Wide(0.0) * 1e300 / 1e-300).value(), 0.0);
}

TEST(Wide, ResultsBeyondADoubleAreInfinityOrRoundThroughTheSubnormals) {
    EXPECT_EQ((Wide(1e300) * 1e300).value(), std::numeric_limits<double>::infinity());
    EXPECT_EQ((Wide(-1e300) * 1e300).value(), -std::numeric_limits<double>::infinity());
    EXPECT_EQ((Wide(1e-300) * 1e-300).value(), 0.0);
    EXPECT_EQ((Wide(1e-300) * 1e-10).value(), 1e-300 * 1e-10);  // a subnormal, rounded once
}

TEST(Wide, SquareRootsOfEvenAndOddExponents) {
    for (const double x : {2.0, 8.0, 0.5, 1e-300, 3e-320, 1.7e308})
        EXPECT_EQ(sqrt(Wide(x)).value(), std::sqrt(x)) << x;
    EXPECT_EQ(sqrt(Wide(1e300) * 1e300).value(), 1e300);
    EXPECT_EQ(sqrt(Wide(0.0)).value(), 0.0);
}

TEST(Wide, DifferenceOfSquares) {
    EXPECT_EQ(topics::difference_of_squares(3.0, 2.0).value(), 5.0);
    EXPECT_EQ(topics::difference_of_squares(2.0, 3.0).value(), -5.0);
    EXPECT_EQ(topics::difference_of_squares(1e308, -1e308).value(), 0.0);
    EXPECT_EQ(topics::difference_of_squares(1e300, 1e300).value(), 0.0);
    // (1 + 2⁻³⁰)² − 1 = 2⁻²⁹ + 2⁻⁶⁰, exactly, where squaring first loses the 2⁻⁶⁰
    const double a = 1.0 + std::ldexp(1.0, -30);
    EXPECT_NE(a * a - 1.0, std::ldexp(1.0, -29) + std::ldexp(1.0, -60));
    EXPECT_EQ(topics::difference_of_squares(a, 1.0).value(), std::ldexp(1.0, -29) + std::ldexp(1.0, -60));
}

}  // namespace
