// Random magnitudes from 1e-300 to 1e300, either sign, through the vector
// tools and the quadratic roots: a result that a double holds is had, and
// shown, never as "out of range" or as zero. The reference values are
// computed in long double, whose range holds every square and product of
// such values, by the plain formulas.
#include <cfloat>
#include <cmath>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "common/number_format.h"
#include "formula_values.h"
#include "topics/math_value.h"
#include "topics/quadratic_roots.h"
#include "topics/vector_formulas.h"

namespace {

using namespace vectors;
using Long = long double;

static_assert(std::numeric_limits<Long>::max_exponent10 > 1300, "the reference needs room for 1e600 and 1e-600");

constexpr int kRounds = 4000;
constexpr Long kRelative = 1e-12L;
constexpr Long kDegreesToRadians = 0.017453292519944444L;

class RandomMagnitudes : public ::testing::Test {
protected:
    std::mt19937_64 random{20261230};

    double magnitude() {
        const double exponent = std::uniform_real_distribution<double>(-300.0, 300.0)(random);
        return (random() % 2 == 0 ? 1.0 : -1.0) * std::pow(10.0, exponent);
    }
    double angle() { return std::uniform_real_distribution<double>(-360.0, 360.0)(random); }

    // What a double holds as a normal number.
    static bool held(Long x) { return std::fabs(x) >= DBL_MIN && std::fabs(x) <= DBL_MAX; }

    // A result shown by show_math_value: when the reference is held, the
    // value is near it and its text is a number other than zero. Returns
    // whether it was checked.
    static bool expect_shown(double got, Long want, const std::string& what) {
        if (!held(want)) return false;
        const std::string text = math_value_text(got);
        EXPECT_NE(text, kNotFiniteText) << what;
        EXPECT_NE(text, "0.000e+000") << what;
        EXPECT_LE(std::fabs(static_cast<Long>(got) - want), kRelative * std::fabs(want)) << what << ": " << got;
        return true;
    }
};

std::string named(const char* tool, std::initializer_list<double> values) {
    std::string out = tool;
    for (double v : values) out += c_format(" %.17g", v);
    return out;
}

Long length(std::initializer_list<Long> components) {
    Long sum = 0.0L;
    for (Long c : components) sum += c * c;
    return std::sqrt(sum);
}

TEST_F(RandomMagnitudes, RectangularToPolarAndTheirSums) {
    int checked = 0;
    for (int n = 0; n < kRounds; ++n) {
        const double x1 = magnitude(), y1 = magnitude(), x2 = magnitude(), y2 = magnitude();
        const std::string what = named("rect", {x1, y1, x2, y2});
        checked += expect_shown(to_polar(v({x1, y1}))[polar::magnitude], length({x1, y1}), what);
        const Values r = sum_of_rectangular(v({x1, y1, x2, y2}));
        expect_shown(r[rect_sum::m1], length({x1, y1}), what);
        expect_shown(r[rect_sum::m2], length({x2, y2}), what);
        expect_shown(r[rect_sum::m3], length({Long{x1} + x2, Long{y1} + y2}), what);
    }
    EXPECT_EQ(checked, kRounds);
}

TEST_F(RandomMagnitudes, SumOfPolarVectors) {
    int checked = 0;
    for (int n = 0; n < kRounds; ++n) {
        const double m1 = magnitude(), a1 = angle(), m2 = magnitude(), a2 = angle();
        const Long x = std::cos(kDegreesToRadians * a1) * m1 + std::cos(kDegreesToRadians * a2) * m2;
        const Long y = std::sin(kDegreesToRadians * a1) * m1 + std::sin(kDegreesToRadians * a2) * m2;
        const Long want = length({x, y});
        // Two vectors that all but cancel leave only the rounding of their parts.
        if (want < 1e-6L * (std::fabs(Long{m1}) + std::fabs(Long{m2}))) continue;
        checked += expect_shown(sum_of_polar(v({m1, a1, m2, a2}))[polar_sum::magnitude], want,
                                named("polar", {m1, a1, m2, a2}));
    }
    EXPECT_GT(checked, kRounds * 3 / 4);
}

TEST_F(RandomMagnitudes, UnitVectorsHaveUnitLength) {
    for (int n = 0; n < kRounds; ++n) {
        const double x = magnitude(), y = magnitude(), z = magnitude(), t = magnitude();
        const Values r = unit_of(v({x, y, z, t}));
        const Long size = length({x, y, z, t});
        const std::string what = named("unit", {x, y, z, t});
        EXPECT_NEAR(static_cast<double>(length({r[unit::x], r[unit::y], r[unit::z], r[unit::t]})), 1.0, 1e-12) << what;
        EXPECT_NEAR(r[unit::x], static_cast<double>(x / size), 1e-12) << what;
        EXPECT_NEAR(r[unit::t], static_cast<double>(t / size), 1e-12) << what;
    }
}

TEST_F(RandomMagnitudes, TheCosineBetweenVectors) {
    using namespace dot_cross;
    for (int n = 0; n < kRounds; ++n) {
        const double a[] = {magnitude(), magnitude(), magnitude()}, b[] = {magnitude(), magnitude(), magnitude()};
        const Values r = dot_and_cross(v({a[0], a[1], a[2], b[0], b[1], b[2]}));
        const Long dot_ab = Long{a[0]} * b[0] + Long{a[1]} * b[1] + Long{a[2]} * b[2];
        const Long want = dot_ab / (length({a[0], a[1], a[2]}) * length({b[0], b[1], b[2]}));
        const std::string what = named("dot", {a[0], a[1], a[2], b[0], b[1], b[2]});
        EXPECT_TRUE(makes_angle(r)) << what;
        EXPECT_NE(c_format("%.3lf", r[cosine]), kNotFiniteText) << what;
        EXPECT_NEAR(r[cosine], static_cast<double>(want), 1e-12) << what;
        expect_shown(r[a_magnitude], length({a[0], a[1], a[2]}), what);
    }
}

// The reference roots: the one whose terms add by the formula, the other
// from the product of the roots, C/A.
struct Roots {
    int kind;
    Long first, second;
};
Roots reference_roots(Long a, Long b, Long c) {
    const Long d = b * b - 4.0L * a * c;
    if (d < 0.0L) return {quadratic::complex, -b / (2.0L * a), std::sqrt(-d) / (2.0L * a)};
    if (b >= 0.0L) {
        const Long second = (-b - std::sqrt(d)) / (2.0L * a);
        return {quadratic::real, c / (a * second), second};
    }
    const Long first = (-b + std::sqrt(d)) / (2.0L * a);
    return {quadratic::real, first, c / (a * first)};
}

TEST_F(RandomMagnitudes, QuadraticRoots) {
    int checked = 0;
    for (int n = 0; n < kRounds; ++n) {
        const double a = magnitude(), b = magnitude(), c = magnitude();
        const std::string what = named("quadratic", {a, b, c});
        const Roots want = reference_roots(a, b, c);
        double first = 0.0, second = 0.0;
        ASSERT_EQ(quadratic_roots(a, b, c, first, second), want.kind) << what;
        checked += expect_shown(first, want.first, what + " first");
        checked += expect_shown(second, want.second, what + " second");
    }
    EXPECT_GT(checked, kRounds);
}

}  // namespace
