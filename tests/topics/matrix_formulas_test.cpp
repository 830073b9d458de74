// The matrix tools' computations as plain functions; the expected values
// were worked out with python3 in fractions.
#include <cmath>

#include <gtest/gtest.h>

#include "formula_values.h"
#include "topics/matrix_formulas.h"

namespace {

using namespace matrix;

using Row3 = std::array<double, 3>;
using Row2 = std::array<double, 2>;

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
    {"(0, 0 | 5), (0, 0 | 3)", v({0, 0, 5, 0, 0, 3}), System2x3::zero_matrix, 0.0,
     {{{0, 0, 5}, {0, 0, 3}}}, false, {}},
};

TEST(MatrixFormulas, TwoEquations) {
    for (const Case2x3& c : kCases2x3) {
        SCOPED_TRACE(c.what);
        const Solved2x3 s = solve_2x3(c.e);
        EXPECT_EQ(s.system, c.system);
        EXPECT_DOUBLE_EQ(s.determinant, c.determinant);
        EXPECT_EQ(s.has_inverse, c.has_inverse);
        for (std::size_t r = 0; r < 2; ++r) {
            for (std::size_t col = 0; col < 3; ++col) EXPECT_NEAR(s.final[r][col], c.final[r][col], 1e-12) << r << col;
            if (c.has_inverse) {
                for (std::size_t col = 0; col < 2; ++col) EXPECT_NEAR(s.inverse[r][col], c.inverse[r][col], 1e-12);
            }
        }
    }
}

// A negative pivot leaves zeros that the division turns to -0; shown, they
// would read "-0.00".
TEST(MatrixFormulas, ZerosAreShownWithoutASign) {
    const Solved2x3 s = solve_2x3(v({-2, 0, 0, 0, -4, 0}));
    for (const auto& row : s.final)
        for (double x : row) EXPECT_FALSE(x == 0.0 && std::signbit(x));
    for (const auto& row : s.inverse)
        for (double x : row) EXPECT_FALSE(x == 0.0 && std::signbit(x));
    EXPECT_FALSE(std::signbit(solve_2x3(v({-2, 1, 0, 4, -2, 0})).determinant));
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

}  // namespace
