#include "topics/row_reduction.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

// Eight units of the last place: a few roundings of the steps before.
constexpr double kCancelled = 8 * DBL_EPSILON;

RowReduction start_reduction(int n, const solver::Values& entries) {
    RowReduction r{.n = n};
    for (int i = 0; i < n; ++i) {
        // With n = 2, row 1 and column 2 read entry 1 · 3 + 2 = 5, the last of six.
        for (int c = 0; c <= n; ++c) r.m[i][c] = entries[static_cast<std::size_t>(i * (n + 1) + c)];
        r.inverse[i][i] = 1.0;
    }
    return r;
}

void exchange_for_pivot(RowReduction& r, int k, int col) {
    if (r.m[k][col] != 0.0) return;
    for (int below = k + 1; below < r.n; ++below) {
        if (r.m[below][col] == 0.0) continue;
        std::swap(r.m[k], r.m[below]);
        std::swap(r.inverse[k], r.inverse[below]);
        ++r.exchanges;
        return;
    }
}

double divide_by_pivot(RowReduction& r, int k, int col) {
    const double p = r.m[k][col];
    if (p == 0.0) return 0.0;
    // Columns left of col are not touched, so they must already be zero in row k.
    for (int c = col + 1; c <= r.n; ++c) r.m[k][c] /= p;
    for (int c = 0; c < r.n; ++c) r.inverse[k][c] /= p;
    r.m[k][col] = 1.0;
    return p;
}

namespace {

// a - b, or 0 where the two cancel down to their rounding: what is left then
// is noise of the last digits (0.9 - 0.8·1.125 leaves 1e-17, not a value),
// and a noisy pivot would make a singular matrix regular. Relative, so that
// a matrix of tiny entries keeps every digit.
double difference(double a, double b) {
    const double d = a - b;
    return std::fabs(d) <= kCancelled * std::max(std::fabs(a), std::fabs(b)) ? 0.0 : d;
}

}  // namespace

void eliminate(RowReduction& r, int row, int k, int col) {
    const double f = r.m[row][col];
    if (f == 0.0) return;
    for (int c = col + 1; c <= r.n; ++c) r.m[row][c] = difference(r.m[row][c], r.m[k][c] * f);
    for (int c = 0; c < r.n; ++c) r.inverse[row][c] = difference(r.inverse[row][c], r.inverse[k][c] * f);
    r.m[row][col] = difference(r.m[row][col], f * r.m[k][col]);
}
