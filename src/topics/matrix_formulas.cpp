#include "topics/matrix_formulas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "topics/row_reduction.h"

namespace matrix {

namespace {

template <std::size_t Rows, std::size_t Cols, std::size_t R, std::size_t C>
void copy_shown(std::array<std::array<double, Cols>, Rows>& to, const std::array<std::array<double, C>, R>& from) {
    for (std::size_t i = 0; i < Rows; ++i)
        for (std::size_t c = 0; c < Cols; ++c) to[i][c] = from[i][c];
}

// With a zero first column the first row's pivot is sought in the second,
// so that a row of nothing but its right-hand side is always the second.
double first_pivot(RowReduction& r) {
    exchange_for_pivot(r, 0, 0);
    if (const double p = divide_by_pivot(r, 0, 0); p != 0.0) {
        eliminate(r, 1, 0, 0);
        return p;
    }
    exchange_for_pivot(r, 0, 1);
    if (divide_by_pivot(r, 0, 1) != 0.0) eliminate(r, 1, 0, 1);
    return 0.0;
}

// No coefficient at all is a zero matrix only with nothing on the right
// either: 0 = 1 has no solution, and its row goes second, where the
// no-solution lines place it.
System2x3 singular_system(RowReduction& r) {
    auto& m = r.m;
    if (m[0][0] == 0.0 && m[0][1] == 0.0) {
        if (m[0][2] == 0.0 && m[1][2] == 0.0) return System2x3::zero_matrix;
        if (m[1][2] == 0.0) std::swap(m[0], m[1]);
        return System2x3::no_solution;
    }
    if (m[1][2] != 0.0) return System2x3::no_solution;
    return m[0][2] == 0.0 ? System2x3::homogeneous_infinite : System2x3::dependent_infinite;
}

// The 3 by 3 determinant of the entries by expansion along the first row,
// the entries read through e(row, col) from 1.
template <typename Entry>
double expanded_determinant(Entry e) {
    const double d1 = (e(3, 3) * e(2, 2) - e(3, 2) * e(2, 3)) * e(1, 1);
    const double d2 = (e(3, 3) * e(2, 1) - e(3, 1) * e(2, 3)) * e(1, 2);
    const double d3 = (e(3, 2) * e(2, 1) - e(3, 1) * e(2, 2)) * e(1, 3);
    return d1 - d2 + d3;
}

}  // namespace

// The determinant of a regular matrix that lies below what a double holds
// (entries of 1e-120 give 1e-360): not 0, which would read as singular
// beside the inverse, but out of range, as a result beyond a double is.
constexpr double kBelowADouble = std::numeric_limits<double>::quiet_NaN();

Solved2x3 solve_2x3(const Values& entries) {
    RowReduction r = start_reduction(2, entries);
    Solved2x3 s;
    const double p = first_pivot(r);
    double determinant = (r.m[1][1] * r.m[0][0]) * p;
    if (r.exchanges % 2 == 1) determinant = -determinant;
    s.determinant = determinant;
    // The pivots decide: a product of small ones can underflow to zero.
    if (r.m[1][1] == 0.0) {
        s.system = singular_system(r);
    } else {
        divide_by_pivot(r, 1, 1);
        eliminate(r, 0, 1, 1);
        const bool zero_solution = r.m[1][2] == 0.0 && r.m[0][2] == 0.0;
        s.system = zero_solution ? System2x3::unique_homogeneous : System2x3::unique;
        s.has_inverse = true;
        if (s.determinant == 0.0) s.determinant = kBelowADouble;
    }
    copy_shown(s.final, r.m);
    copy_shown(s.inverse, r.inverse);
    return s;
}

Reduced3x4 reduce_3x4(const Values& entries) {
    RowReduction r = start_reduction(3, entries);
    bool zero_pivot = false;
    for (int k = 0; k < 3; ++k) {
        exchange_for_pivot(r, k, k);
        zero_pivot = divide_by_pivot(r, k, k) == 0.0 || zero_pivot;
        for (int row = k + 1; row < 3; ++row) eliminate(r, row, k, k);
    }
    Reduced3x4 s;
    copy_shown(s.echelon, r.m);
    for (int k = 1; k < 3; ++k)
        for (int row = k - 1; row >= 0; --row) eliminate(r, row, k, k);
    copy_shown(s.reduced, r.m);
    copy_shown(s.inverse, r.inverse);

    const auto e = [&entries](std::size_t row, std::size_t col) { return entries[(row - 1) * 4 + (col - 1)]; };
    s.determinant = expanded_determinant(e);
    // Singular is decided at the entries' own scale, where the determinant
    // cannot underflow: by a zero pivot, or by the same expansion of the
    // entries scaled by a power of two, which is zero exactly where the
    // plain one is for entries of ordinary size.
    double largest = 0.0;
    for (std::size_t row = 1; row <= 3; ++row)
        for (std::size_t col = 1; col <= 3; ++col) largest = std::max(largest, std::fabs(e(row, col)));
    const int exponent = largest == 0.0 || !std::isfinite(largest) ? 0 : std::ilogb(largest);
    const auto scaled = [&e, exponent](std::size_t row, std::size_t col) { return std::ldexp(e(row, col), -exponent); };
    s.has_inverse = !zero_pivot && expanded_determinant(scaled) != 0.0;
    // A matrix the pivots find singular has no determinant but the
    // rounding left in the expansion (1.735e-017 for 0.1 ... 0.9).
    if (!s.has_inverse) s.determinant = 0.0;
    else if (s.determinant == 0.0) s.determinant = kBelowADouble;
    return s;
}

}  // namespace matrix
