/*
 * Solves two or three linear equations by row reduction and sorts the results for display. Both
 * solvers load the entries into a RowReduction, whose matrix, inverse and exchange count the
 * helpers change in place, so the order of the steps matters. The two-equation solver takes its
 * determinant from the pivots and names the kind of system; the three-equation one takes it from
 * the entries.
 */
#include "topics/matrix_formulas.h"

#include "topics/row_reduction.h"

namespace matrix {

namespace {

// A zero has no sign worth showing: -0.00 would read as a negative number.
double unsigned_zero(double v) { return v == 0.0 ? 0.0 : v; }

// The destination sets how much is copied, so the source may be larger but must not be smaller in
// either direction.
template <std::size_t Rows, std::size_t Cols, std::size_t R, std::size_t C>
void copy_shown(std::array<std::array<double, Cols>, Rows>& to, const std::array<std::array<double, C>, R>& from) {
    for (std::size_t i = 0; i < Rows; ++i)
        for (std::size_t c = 0; c < Cols; ++c) to[i][c] = unsigned_zero(from[i][c]);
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

// Needs a system whose second row has no coefficient left. The test for no coefficients comes
// first, whatever the right-hand sides are. For 1 2 | 3 and 2 4 | 6 the second row becomes zeros
// and the first keeps a 3, so the system is dependent; with 7 in place of 6 a non-zero number
// remains and there is no solution.
System2x3 singular_system(const RowReduction& r) {
    const auto& m = r.m;
    if (m[0][0] == 0.0 && m[0][1] == 0.0) return System2x3::zero_matrix;
    if (m[1][2] != 0.0) return System2x3::no_solution;
    return m[0][2] == 0.0 ? System2x3::homogeneous_infinite : System2x3::dependent_infinite;
}

}  // namespace

Solved2x3 solve_2x3(const Values& entries) {
    RowReduction r = start_reduction(2, entries);
    Solved2x3 s;
    const double p = first_pivot(r);
    // Must come before the second row is divided by its pivot, which would lose the factor. For 2
    // 1 / 4 5 with 2 as pivot, 3 remains in the second row and 3 * 1 * 2 = 6; with the rows
    // exchanged the product is -6 and the odd count turns the sign back.
    double determinant = (r.m[1][1] * r.m[0][0]) * p;
    if (r.exchanges % 2 == 1) determinant = -determinant;
    s.determinant = unsigned_zero(determinant);
    if (r.m[1][1] == 0.0) {
        s.system = singular_system(r);
    } else {
        divide_by_pivot(r, 1, 1);
        eliminate(r, 0, 1, 1);
        const bool zero_solution = r.m[1][2] == 0.0 && r.m[0][2] == 0.0;
        s.system = zero_solution ? System2x3::unique_homogeneous : System2x3::unique;
        // Two non-zero pivots can still multiply to zero by underflow, as 1e-200 times 1e-200
        // does, so the product is tested again.
        s.has_inverse = s.determinant != 0.0;
    }
    copy_shown(s.final, r.m);
    copy_shown(s.inverse, r.inverse);
    return s;
}

Reduced3x4 reduce_3x4(const Values& entries) {
    RowReduction r = start_reduction(3, entries);
    for (int k = 0; k < 3; ++k) {
        exchange_for_pivot(r, k, k);
        divide_by_pivot(r, k, k);
        for (int row = k + 1; row < 3; ++row) eliminate(r, row, k, k);
    }
    Reduced3x4 s;
    // Copied now because the backward steps change the same matrix.
    copy_shown(s.echelon, r.m);
    for (int k = 1; k < 3; ++k)
        for (int row = k - 1; row >= 0; --row) eliminate(r, row, k, k);
    copy_shown(s.reduced, r.m);
    copy_shown(s.inverse, r.inverse);

    // Takes the row and column numbers of the labels, counted from 1: e(2, 3) is entries[6].
    const auto e = [&entries](std::size_t row, std::size_t col) { return entries[(row - 1) * 4 + (col - 1)]; };
    // Expansion along the first row. Working from the entries, it needs no sign change for
    // exchanged rows.
    const double d1 = (e(3, 3) * e(2, 2) - e(3, 2) * e(2, 3)) * e(1, 1);
    const double d2 = (e(3, 3) * e(2, 1) - e(3, 1) * e(2, 3)) * e(1, 2);
    const double d3 = (e(3, 2) * e(2, 1) - e(3, 1) * e(2, 2)) * e(1, 3);
    s.determinant = unsigned_zero(d1 - d2 + d3);
    return s;
}

}  // namespace matrix
