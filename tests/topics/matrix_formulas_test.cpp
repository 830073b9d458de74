// The matrix tools' computations as plain functions; the expected values
// were worked out with python3 in fractions.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "formula_values.h"
#include "solver/result_line.h"
#include "topics/matrix_display.h"
#include "topics/matrix_formulas.h"

namespace {

using namespace matrix;

using Row3 = std::array<double, 3>;
using Row2 = std::array<double, 2>;

// A determinant beyond a double, shown as "out of range".
constexpr double kOutOfRange = std::numeric_limits<double>::quiet_NaN();

struct Case2x3 {
    const char* what;
    Values e;  // a11, a12, a13, a21, a22, a23
    System2x3 system;
    double determinant;
    std::array<Row3, 2> final;
    bool has_inverse;
    std::array<Row2, 2> inverse;
};

const Case2x3 kCases2x3[] = {
    {"(2, 1 | 5), (1, 3 | 10)", v({2, 1, 5, 1, 3, 10}), System2x3::unique, 5.0,
     {{{1, 0, 1}, {0, 1, 3}}}, true, {{{0.6, -0.2}, {-0.2, 0.4}}}},
    {"all zero", v({}), System2x3::zero_matrix, 0.0, {{{0, 0, 0}, {0, 0, 0}}}, false, {}},
    {"(1, 2 | 0), (2, 4 | 0)", v({1, 2, 0, 2, 4, 0}), System2x3::homogeneous_infinite, 0.0,
     {{{1, 2, 0}, {0, 0, 0}}}, false, {}},
    {"(1, 2 | 1), (2, 4 | 3)", v({1, 2, 1, 2, 4, 3}), System2x3::no_solution, 0.0,
     {{{1, 2, 1}, {0, 0, 1}}}, false, {}},
    {"(1, 1 | 0), (1, -1 | 0)", v({1, 1, 0, 1, -1, 0}), System2x3::unique_homogeneous, -2.0,
     {{{1, 0, 0}, {0, 1, 0}}}, true, {{{0.5, 0.5}, {0.5, -0.5}}}},
    // A zero first pivot: the rows change places, the determinant its sign.
    {"(0, 1 | 2), (1, 0 | 3)", v({0, 1, 2, 1, 0, 3}), System2x3::unique, -1.0,
     {{{1, 0, 3}, {0, 1, 2}}}, true, {{{0, 1}, {1, 0}}}},
    {"(0, 2 | 4), (3, 1 | 5)", v({0, 2, 4, 3, 1, 5}), System2x3::unique, -6.0,
     {{{1, 0, 1}, {0, 1, 2}}}, true, {{{-1.0 / 6, 1.0 / 3}, {0.5, 0}}}},
    // One equation a multiple of the other, but not with nothing on the right.
    {"(1, 2 | 1), (2, 4 | 2)", v({1, 2, 1, 2, 4, 2}), System2x3::dependent_infinite, 0.0,
     {{{1, 2, 1}, {0, 0, 0}}}, false, {}},
    // No x at all: y = 2 and 2y = 3 contradict each other.
    {"(0, 1 | 2), (0, 2 | 3)", v({0, 1, 2, 0, 2, 3}), System2x3::no_solution, 0.0,
     {{{0, 1, 2}, {0, 0, -1}}}, false, {}},
    {"(0, 0 | 1), (0, 1 | 2)", v({0, 0, 1, 0, 1, 2}), System2x3::no_solution, 0.0,
     {{{0, 1, 2}, {0, 0, 1}}}, false, {}},
    {"(0, 1 | 2), (0, 2 | 4)", v({0, 1, 2, 0, 2, 4}), System2x3::dependent_infinite, 0.0,
     {{{0, 1, 2}, {0, 0, 0}}}, false, {}},
    // No coefficient, but something on the right: 0 = 3 has no solution.
    {"(0, 0 | 5), (0, 0 | 3)", v({0, 0, 5, 0, 0, 3}), System2x3::no_solution, 0.0,
     {{{0, 0, 5}, {0, 0, 3}}}, false, {}},
    // The row that reads 0 = 1 goes second, where the no-solution lines say it is.
    {"(0, 0 | 1), (0, 0 | 0)", v({0, 0, 1, 0, 0, 0}), System2x3::no_solution, 0.0,
     {{{0, 0, 0}, {0, 0, 1}}}, false, {}},
    {"(0, 0 | 0), (0, 0 | 2)", v({0, 0, 0, 0, 0, 2}), System2x3::no_solution, 0.0,
     {{{0, 0, 0}, {0, 0, 2}}}, false, {}},
    {"(1, 2 | 2), (2, 4 | 4)", v({1, 2, 2, 2, 4, 4}), System2x3::dependent_infinite, 0.0,
     {{{1, 2, 2}, {0, 0, 0}}}, false, {}},
    // Singular in decimals: 0.6 - 0.3·2 leaves rounding, which is no pivot.
    {"(0.1, 0.2 | 1), (0.3, 0.6 | 3)", v({0.1, 0.2, 1, 0.3, 0.6, 3}), System2x3::dependent_infinite, 0.0,
     {{{1, 2, 10}, {0, 0, 0}}}, false, {}},
    {"(0.1, 0.2 | 1), (0.3, 0.6 | 2)", v({0.1, 0.2, 1, 0.3, 0.6, 2}), System2x3::no_solution, 0.0,
     {{{1, 2, 10}, {0, 0, -1}}}, false, {}},
    // Regular however small: the determinant 1e-400 underflows, the pivots do not.
    {"(2e-200, 1e-200 | 5e-200), (1e-200, 3e-200 | 1e-199)", v({2e-200, 1e-200, 5e-200, 1e-200, 3e-200, 1e-199}),
     System2x3::unique, kOutOfRange, {{{1, 0, 1}, {0, 1, 3}}}, true, {{{0.6e200, -0.2e200}, {-0.2e200, 0.4e200}}}},
};

TEST(MatrixFormulas, TwoEquations) {
    for (const Case2x3& c : kCases2x3) {
        SCOPED_TRACE(c.what);
        const Solved2x3 s = solve_2x3(c.e);
        EXPECT_EQ(s.system, c.system);
        if (std::isnan(c.determinant)) EXPECT_TRUE(std::isnan(s.determinant)) << s.determinant;
        else EXPECT_DOUBLE_EQ(s.determinant, c.determinant);
        EXPECT_EQ(s.has_inverse, c.has_inverse);
        for (std::size_t r = 0; r < 2; ++r) {
            for (std::size_t col = 0; col < 3; ++col) EXPECT_NEAR(s.final[r][col], c.final[r][col], 1e-12) << r << col;
            if (c.has_inverse) {
                for (std::size_t col = 0; col < 2; ++col)
                    EXPECT_NEAR(s.inverse[r][col], c.inverse[r][col], 1e-12 * std::max(1.0, std::fabs(c.inverse[r][col])))
                        << r << col;
            }
        }
    }
}

// A negative pivot leaves zeros that the division turns to -0; shown, they
// would read "-0.00".
TEST(MatrixFormulas, ZerosAreShownWithoutASign) {
    const Solved2x3 s = solve_2x3(v({-2, 0, 0, 0, -4, 0}));
    for (const auto& row : s.final)
        for (double x : row) EXPECT_EQ(cell_text(x, 2, 8).find('-'), std::string::npos) << x;
    for (const auto& row : s.inverse)
        for (double x : row) EXPECT_EQ(cell_text(x, 3, 11).find("-0.000"), std::string::npos) << x;
    EXPECT_EQ(result_text("Determinant is :", solve_2x3(v({-2, 1, 0, 4, -2, 0})).determinant, ""),
              "Determinant is : 0.000e+000");
}

using Row4 = std::array<double, 4>;

struct Case3x4 {
    const char* what;
    Values e;
    std::array<Row4, 3> echelon, reduced;
    double determinant;
    std::array<Row3, 3> inverse;  // when the determinant is not zero
};

const Case3x4 kCases3x4[] = {
    {"the identity with 1, 2, 3", v({1, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 3}),
     {{{1, 0, 0, 1}, {0, 1, 0, 2}, {0, 0, 1, 3}}}, {{{1, 0, 0, 1}, {0, 1, 0, 2}, {0, 0, 1, 3}}}, 1.0,
     {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"(2, 1, -1 | 8), (-3, -1, 2 | -11), (-2, 1, 2 | -3)", v({2, 1, -1, 8, -3, -1, 2, -11, -2, 1, 2, -3}),
     {{{1, 0.5, -0.5, 4}, {0, 1, 1, 2}, {0, 0, 1, -1}}}, {{{1, 0, 0, 2}, {0, 1, 0, 3}, {0, 0, 1, -1}}}, -1.0,
     {{{4, 3, -1}, {-2, -2, 1}, {5, 4, -1}}}},
    {"a zero third row", v({1, 2, 3, 4, 2, 1, 0, 1, 0, 0, 0, 0}),
     {{{1, 2, 3, 4}, {0, 1, 2, 7.0 / 3}, {0, 0, 0, 0}}}, {{{1, 0, -1, -2.0 / 3}, {0, 1, 2, 7.0 / 3}, {0, 0, 0, 0}}}, 0.0,
     {}},
    // Zero first pivot: the second row takes the first one's place.
    {"(0, 1, 0 | 2), (1, 0, 0 | 3), (0, 0, 1 | 4)", v({0, 1, 0, 2, 1, 0, 0, 3, 0, 0, 1, 4}),
     {{{1, 0, 0, 3}, {0, 1, 0, 2}, {0, 0, 1, 4}}}, {{{1, 0, 0, 3}, {0, 1, 0, 2}, {0, 0, 1, 4}}}, -1.0,
     {{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}}},
    // Singular in decimals: the last pivot is rounding (1.7e-17), not a value.
    {"(0.1, 0.2, 0.3 | 1), (0.4, 0.5, 0.6 | 1), (0.7, 0.8, 0.9 | 1)", v({0.1, 0.2, 0.3, 1, 0.4, 0.5, 0.6, 1, 0.7, 0.8, 0.9, 1}),
     {{{1, 2, 3, 10}, {0, 1, 2, 10}, {0, 0, 0, 0}}}, {{{1, 0, -1, -10}, {0, 1, 2, 10}, {0, 0, 0, 0}}}, 0.0, {}},
    // The second pivot comes to zero after the first column is cleared.
    {"(1, 1, 1 | 6), (1, 1, 2 | 9), (1, 2, 3 | 14)", v({1, 1, 1, 6, 1, 1, 2, 9, 1, 2, 3, 14}),
     {{{1, 1, 1, 6}, {0, 1, 2, 8}, {0, 0, 1, 3}}}, {{{1, 0, 0, 1}, {0, 1, 0, 2}, {0, 0, 1, 3}}}, -1.0,
     {{{1, 1, -1}, {1, -2, 1}, {-1, 1, 0}}}},
};

TEST(MatrixFormulas, ThreeEquations) {
    for (const Case3x4& c : kCases3x4) {
        SCOPED_TRACE(c.what);
        const Reduced3x4 s = reduce_3x4(c.e);
        EXPECT_DOUBLE_EQ(s.determinant, c.determinant);
        EXPECT_EQ(s.has_inverse, c.determinant != 0.0);
        for (std::size_t r = 0; r < 3; ++r) {
            for (std::size_t col = 0; col < 4; ++col) {
                EXPECT_NEAR(s.echelon[r][col], c.echelon[r][col], 1e-12) << "echelon " << r << col;
                EXPECT_NEAR(s.reduced[r][col], c.reduced[r][col], 1e-12) << "reduced " << r << col;
            }
            if (c.determinant != 0.0) {
                for (std::size_t col = 0; col < 3; ++col) EXPECT_NEAR(s.inverse[r][col], c.inverse[r][col], 1e-12);
            }
        }
    }
}

// Every entry about 1e-120: the determinant, about 1e-360, is beyond a
// double, but the matrix is as regular as its multiple by 1e120.
TEST(MatrixFormulas, TinyRegularMatricesHaveAnInverse) {
    const Values e = v({2e-120, 1e-120, -1e-120, 8e-120, -3e-120, -1e-120, 2e-120, -11e-120, -2e-120, 1e-120, 2e-120,
                        -3e-120});
    const Reduced3x4 s = reduce_3x4(e);
    EXPECT_TRUE(s.has_inverse);
    EXPECT_TRUE(std::isnan(s.determinant)) << "out of range, not 0, beside an inverse: " << s.determinant;
    const std::array<Row4, 3> reduced{{{1, 0, 0, 2}, {0, 1, 0, 3}, {0, 0, 1, -1}}};
    const std::array<Row3, 3> inverse{{{4e120, 3e120, -1e120}, {-2e120, -2e120, 1e120}, {5e120, 4e120, -1e120}}};
    for (std::size_t r = 0; r < 3; ++r) {
        for (std::size_t col = 0; col < 4; ++col) EXPECT_NEAR(s.reduced[r][col], reduced[r][col], 1e-12) << r << col;
        for (std::size_t col = 0; col < 3; ++col)
            EXPECT_NEAR(s.inverse[r][col], inverse[r][col], 1e-12 * std::fabs(inverse[r][col])) << r << col;
    }
    // Singular stays singular at any scale: the second row twice the first,
    // in units of 2^-400 (about 3.9e-121), where every step is exact.
    const double u = std::ldexp(1.0, -400);
    EXPECT_FALSE(reduce_3x4(v({u, 2 * u, 3 * u, 0, 2 * u, 4 * u, 6 * u, 0, u, 0, u, 0})).has_inverse);
}

}  // namespace
