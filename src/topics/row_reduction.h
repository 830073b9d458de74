// Gauss-Jordan elimination on an augmented matrix of two or three
// equations, with the inverse of the coefficient part carried along. The
// matrix tools call its steps in their own order.
#pragma once
#include <array>

#include "solver/description.h"

struct RowReduction {
    int n;  // equations; their right-hand sides stand in column n
    std::array<std::array<double, 4>, 3> m{};
    std::array<std::array<double, 3>, 3> inverse{};  // starts as the identity
    int exchanges = 0;                               // each turns the determinant's sign
};

// The matrix from the entries row by row, n + 1 to a row.
RowReduction start_reduction(int n, const solver::Values& entries);

// A zero pivot at (k, col) is replaced: the first row below with a non-zero
// entry in that column changes places with row k, in the inverse too.
void exchange_for_pivot(RowReduction& r, int k, int col);

// Divides row k by its pivot at col, which then stands at 1.0; a zero pivot
// is skipped. Returns the pivot.
double divide_by_pivot(RowReduction& r, int k, int col);

// Takes row k, f times, from row `row`, f being row's entry at col, so that
// this entry comes to nothing; skipped when f is zero.
void eliminate(RowReduction& r, int row, int k, int col);
