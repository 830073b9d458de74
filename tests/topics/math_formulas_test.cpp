// The computations of the Math Functions tools as plain functions; the
// expected values were worked out with python3, the angles in degrees with
// the program's own multiplier 57.29577951307855 (180 / 3.14159265359).
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "formula_values.h"
#include "topics/math_value.h"
#include "topics/matrix_display.h"
#include "topics/matrix_formulas.h"
#include "topics/physics_level2_formulas.h"
#include "topics/quadratic_roots.h"
#include "topics/quadratic_solver.h"
#include "topics/vector_formulas.h"

namespace {

using namespace vectors;

// Calls the vector, quadratic and matrix cell functions directly, without a screen, and compares
// their results with fixed numbers. The vector functions take their inputs in the leading slots of
// a Values and return a Values whose results are read through named slots. Ordinary cases stand
// beside extremes such as zero vectors, squares beyond the range of a double and cells too narrow
// for a number. The tolerance of 1e-12 is tight enough to tell 134.9999999999911 from 135, so
// degrees made with a more exact multiplier would fail.
constexpr double kTolerance = 1e-12;

// On the vertical axis the degrees must be 90 itself, not the 89.999999999994 that the multiplier
// would give, and the zero vector gets angle 0. A y of -0.0 must count as 0: a plain atan2(-0.0,
// -1) is -π and would turn the sign of the angle.
TEST(MathFormulas, ThePlaneAngleIsTheFullCircleAngleAndExactOnTheVerticalAxis) {
    struct Case {
        double x, y, degrees, radians;
    } cases[] = {
        {-1, 1, 134.9999999999911, 2.356194490192345}, {-1, -1, -134.9999999999911, -2.356194490192345},
        {3, 4, 53.13010235415248, 0.9272952180016122}, {-1, 0, 179.99999999998815, 3.141592653589793},
        {-1, -0.0, 179.99999999998815, 3.141592653589793}, {2, 0, 0.0, 0.0},
        {0, 5, 90.0, 1.5707963267948966},     {0, -2, -90.0, -1.5707963267948966},
        {0, 0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        const PlaneAngle a = plane_angle(c.x, c.y);
        EXPECT_NEAR(a.degrees, c.degrees, kTolerance) << c.x << ", " << c.y;
        EXPECT_NEAR(a.radians, c.radians, kTolerance) << c.x << ", " << c.y;
    }
}

TEST(MathFormulas, PolarAndRectangularForms) {
    const Values p = to_polar(v({-1, 1}));
    EXPECT_NEAR(p[polar::magnitude], 1.4142135623730951, kTolerance);
    EXPECT_NEAR(p[polar::degrees], 134.9999999999911, kTolerance);

    const Values r = to_rectangular(v({2, 30}));
    EXPECT_NEAR(r[rect::i], 1.7320508075688428, kTolerance);
    EXPECT_NEAR(r[rect::j], 1.0, kTolerance);
    // Back and forth: (-1, 1) comes back where it started.
    const Values back = to_rectangular(v({p[polar::magnitude], p[polar::degrees]}));
    EXPECT_NEAR(back[rect::i], -1.0, kTolerance);
    EXPECT_NEAR(back[rect::j], 1.0, kTolerance);
}

TEST(MathFormulas, SumOfTwoPolarVectors) {
    using namespace polar_sum;
    const Values r = sum_of_polar(v({2, 30, 3, 120}));
    const struct {
        std::size_t slot;
        double expected;
    } results[] = {{first_x, 1.7320508075688428}, {first_y, 1.0},          {second_x, -1.5},
                   {second_y, 2.598076211353109},  {sum_x, 0.2320508075684844}, {sum_y, 3.5980762113531686},
                   {magnitude, 3.605551275463817}, {degrees, 86.30993247402061}, {radians, 1.506392498845734},
                   {determinant, 6.0},       {given, 1.0}};
    for (const auto& [slot, expected] : results) EXPECT_NEAR(r[slot], expected, 1e-9) << slot;
    EXPECT_EQ(sum_of_polar(v({0, 30, 0, 60}))[given], 0.0);
}

TEST(MathFormulas, SumOfTwoRectangularVectors) {
    using namespace rect_sum;
    // (3, 4) + (-5, 2) is (-2, 6) with length sqrt(40) = 6.3246; the determinant is 3*2 - 4*(-5) =
    // 26.
    const Values r = sum_of_rectangular(v({3, 4, -5, 2}));
    const struct {
        std::size_t slot;
        double expected;
    } results[] = {{m1, 5.0},        {degrees1, 53.13010235415248},  {radians1, 0.9272952180016122},
                   {m2, 5.385164807134504}, {degrees2, 158.19859051363778}, {radians2, 2.761086276477428},
                   {m3, 6.324555320336759}, {degrees3, 108.43494882291488}, {radians3, 1.892546881191539},
                   {sum_x, -2.0},       {sum_y, 6.0},                      {determinant, 26.0}};
    for (const auto& [slot, expected] : results) EXPECT_NEAR(r[slot], expected, kTolerance) << slot;
}

// (1, 2, 2, 4) has length 5, which gives 0.2, 0.4, 0.4, 0.8. Squaring 3e200 overflows to infinity
// and squaring 1e-200 underflows to 0, so a length taken straight from the squares would fail the
// last two cases, and the zero vector must not be divided by its length.
TEST(MathFormulas, UnitVector) {
    struct Case {
        const char* what;
        Values x;
        Values expected;
    } cases[] = {
        {"(1, -1)", v({1, -1}), v({0.7071067811865475, -0.7071067811865475})},
        {"(1, 2, 2, 4)", v({1, 2, 2, 4}), v({0.2, 0.4, 0.4, 0.8})},
        {"the zero vector stays zero", v({}), v({})},
        {"squares beyond a double", v({3e200, 0, -4e200}), v({0.6, 0, -0.8})},
        {"squares too small for one", v({0, 1e-200, 0, 1e-200}), v({0, 0.7071067811865475, 0, 0.7071067811865475})},
    };
    for (const Case& c : cases) {
        const Values r = unit_of(c.x);
        for (const std::size_t s : {unit::x, unit::y, unit::z, unit::t}) EXPECT_NEAR(r[s], c.expected[s], kTolerance) << c.what;
    }
}

TEST(MathFormulas, DotCrossAndCosine) {
    using namespace dot_cross;
    const Values r = dot_and_cross(v({1, 2, 3, 4, -5, 6}));
    EXPECT_DOUBLE_EQ(r[dot], 12.0);
    EXPECT_NEAR(r[cosine], 0.3654869423239036, kTolerance);
    EXPECT_NEAR(r[degrees], 68.56244696639264, kTolerance);
    EXPECT_EQ(r[i], 27.0);
    EXPECT_EQ(r[j], 6.0);
    EXPECT_EQ(r[k], -13.0);
    EXPECT_TRUE(makes_angle(r));

    // Perpendicular: no dot product, and an angle of 90 degrees.
    const Values axes = dot_and_cross(v({1, 0, 0, 0, 1, 0}));
    EXPECT_EQ(axes[dot], 0.0);
    EXPECT_TRUE(makes_angle(axes));
    EXPECT_EQ(axes[cosine], 0.0);
    EXPECT_NEAR(axes[degrees], 89.99999999999407, kTolerance);
    EXPECT_FALSE(makes_angle(dot_and_cross(v({0, 0, 0, 1, 2, 3}))));
    EXPECT_FALSE(makes_angle(dot_and_cross(v({1, 2, 3, 0, 0, 0}))));
    EXPECT_EQ(cross_product_text(axes), " + 1.00k");
    EXPECT_EQ(cross_product_text(r), "27.00i + 6.00j  -13.00k");
    EXPECT_EQ(cross_product_text(v({0, 0, 0, 0, 0, 0, 0, 0})), "");
}

// (1, 1, 7) and 0.3 times it: the cosine rounds to 1.0000000000000002,
// where the arc cosine has no value.
TEST(MathFormulas, ParallelVectorsMakeNoOrAStraightAngle) {
    using namespace dot_cross;
    const Values same = dot_and_cross(v({1, 1, 7, 0.3, 0.3, 2.1}));
    // Compared exactly, because a cosine even one rounding step above 1 would make the arc cosine
    // NaN.
    EXPECT_EQ(same[cosine], 1.0);
    EXPECT_EQ(same[degrees], 0.0);
    const Values opposite = dot_and_cross(v({1, 1, 7, -0.3, -0.3, -2.1}));
    EXPECT_EQ(opposite[cosine], -1.0);
    EXPECT_NEAR(opposite[degrees], 179.99999999998815, kTolerance);
}

// A square beyond a double makes no result beyond one: the cosine and the
// magnitude are had all the same; only a result that is itself beyond a
// double is not a number.
TEST(MathFormulas, SquaresBeyondADoubleLeaveTheResultsThatFitOne) {
    using namespace dot_cross;
    const Values r = dot_and_cross(v({1e160, 0, 0, 1, 0, 0}));
    EXPECT_EQ(r[cosine], 1.0);
    EXPECT_EQ(r[degrees], 0.0);
    EXPECT_EQ(cross_product_text(dot_and_cross(v({1e200, 1e200, 0, 0, 1e200, 1e200}))), "out of range");
    EXPECT_DOUBLE_EQ(to_polar(v({1e200, 1e200}))[polar::magnitude], 1.4142135623730952e200);
}

// Sizes from 0.01 to 100, both ends included, are written with three decimals, and finite values
// outside them with a three-digit exponent. Zero takes the exponent form as well, and -0.0 loses
// its sign.
TEST(MathFormulas, MathValueText) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {5.0, "5.000"},       {250.0, "2.500e+002"},  {0.0, "0.000e+000"}, {-0.5, "-0.500"},
        {100.0, "100.000"},   {0.01, "0.010"},        {-0.01, "-0.010"},   {-100.0, "-100.000"},
        {0.0099, "9.900e-003"}, {-0.0, "0.000e+000"}, {std::numeric_limits<double>::infinity(), "out of range"},
    };
    for (const Case& c : cases) EXPECT_EQ(math_value_text(c.value), c.text) << c.value;
}

// For real roots, first takes the plus sign in (-b ± sqrt(b² - 4ac))/2a, so a negative a puts the
// smaller root first: -x² + 4 gives 4/-2 = -2, then 2. For complex roots, first is the real part
// and second the imaginary part: x² + 2x + 5 gives -2/2 = -1 and sqrt(16)/2 = 2.
TEST(MathFormulas, QuadraticRoots) {
    struct Case {
        const char* what;
        double a, b, c;
        int kind;
        double first, second;
    } cases[] = {
        {"x² - 3x + 2", 1, -3, 2, quadratic::real, 2.0, 1.0},
        {"x² + 2x + 1", 1, 2, 1, quadratic::real, -1.0, -1.0},
        {"x² + 2x + 5", 1, 2, 5, quadratic::complex, -1.0, 2.0},
        {"-x² + 4", -1, 0, 4, quadratic::real, -2.0, 2.0},
        {"2x² - 8", 2, 0, -8, quadratic::real, 2.0, -2.0},
        {"-x² - 2x - 5", -1, -2, -5, quadratic::complex, -1.0, -2.0},
        {"x² - x - 1", 1, -1, -1, quadratic::real, 1.618033988749895, -0.6180339887498949},
    };
    for (const Case& c : cases) {
        double first = 0.0, second = 0.0;
        // This call fills first and second through references, so it has to come before the two
        // comparisons.
        EXPECT_EQ(quadratic_roots(c.a, c.b, c.c, first, second), c.kind) << c.what;
        EXPECT_NEAR(first, c.first, kTolerance) << c.what;
        EXPECT_NEAR(second, c.second, kTolerance) << c.what;
    }
}

// Where the roots' terms would cancel and where B², 4AC or the
// discriminant go beyond a double; the expected roots from python3's
// decimal module at 1500 digits.
TEST(MathFormulas, QuadraticRootsAtTheEdges) {
    struct Case {
        double a, b, c;
        int kind;
        double first, second;
    } cases[] = {
        {1, 1e8, 2, quadratic::real, -2.0000000000000004e-08, -99999999.99999999},
        {1, -1e8, 2, quadratic::real, 99999999.99999999, 2.0000000000000004e-08},
        {1e-17, 1, 2, quadratic::real, -2.0, -1e17},
        {1e-300, 1, 1, quadratic::real, -1.0, -1e300},
        {-1e-300, 1, 1e-300, quadratic::real, -1e-300, 1e300},
        {1e300, -1e300, 0, quadratic::real, 1.0, 0.0},
        {1e300, 1e-300, -1e-300, quadratic::real, 1e-300, -1e-300},
        {1e300, 1e300, 1e300, quadratic::complex, -0.5, 0.8660254037844386},
        {1e-300, 1e-300, 1e-300, quadratic::complex, -0.5, 0.8660254037844386},
        {1, 0, 1e-300, quadratic::complex, 0.0, 1e-150},
    };
    for (const Case& c : cases) {
        double first = 0.0, second = 0.0;
        EXPECT_EQ(quadratic_roots(c.a, c.b, c.c, first, second), c.kind) << c.a << " " << c.b << " " << c.c;
        EXPECT_NEAR(first, c.first, 1e-14 * std::fabs(c.first)) << c.a << " " << c.b << " " << c.c;
        EXPECT_NEAR(second, c.second, 1e-14 * std::fabs(c.second)) << c.a << " " << c.b << " " << c.c;
    }
}

// Kinematics 2's time is ½a t² + Vo t - x = 0 through the same roots: a
// 2e-17, Vo 1, x 2 reach x at t = 2.000 s (and -1e17 s).
TEST(MathFormulas, TheTwoRootTimeKeepsItsSmallRoot) {
    using namespace physics_level2;
    const Solved s = kinematics_displacement(kinematics2::time, v({2, 1, 2e-17}));
    EXPECT_DOUBLE_EQ(s.results[time_roots::first], 2.0);
    EXPECT_DOUBLE_EQ(s.results[time_roots::second], -1e17);
    EXPECT_DOUBLE_EQ(s.results[time_roots::offered], 2.0);
}

// The vertex is at -b/2a, for x² - 3x + 2 at 1.5, and it is a minimum when a is positive.
TEST(MathFormulas, ParabolaVertex) {
    struct Case {
        const char* what;
        double a, b, c;
        double vertex;
        bool minimum;
    } cases[] = {
        {"x² - 3x + 2", 1, -3, 2, 1.5, true},
        {"x² + 2x + 5", 1, 2, 5, -1.0, true},
        {"-x² + 4", -1, 0, 4, 0.0, false},
        {"-2x² + 4x", -2, 4, 0, 1.0, false},
        // x² + 10¹³: beside the vertex the curve rises by less than C's rounding.
        {"x² + 1e13", 1, 0, 1e13, 0.0, true},
    };
    for (const Case& c : cases) {
        const Parabola p = parabola_of(c.a, c.b, c.c);
        EXPECT_DOUBLE_EQ(p.vertex, c.vertex) << c.what;
        EXPECT_EQ(p.minimum, c.minimum) << c.what;
    }
}

TEST(MathFormulas, MatrixCellsAreNeverCut) {
    using matrix::cell_text;
    EXPECT_EQ(cell_text(0.6, 3, 11), "0.600");
    EXPECT_EQ(cell_text(-99.5, 2, 6), "-99.50");
    // 12345.00 needs 8 cells and there are 6, so the exponent form is used, losing decimals until
    // 1e+004 fits exactly.
    EXPECT_EQ(cell_text(12345.0, 2, 6), "1e+004");
    EXPECT_EQ(cell_text(123456.0, 2, 8), "1.2e+005");  // "%.2e" would take 9 cells: one decimal fewer
    // The sign makes even the shortest form, -1e+004, 7 cells wide, so the cell is filled with
    // asterisks to its width.
    EXPECT_EQ(cell_text(-12345.0, 2, 6), "******");
    EXPECT_EQ(cell_text(std::numeric_limits<double>::quiet_NaN(), 2, 7), "*******");
}

}  // namespace
