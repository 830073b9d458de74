#include "topics/quadratic_roots.h"

#include <algorithm>
#include <cmath>

namespace {

// H² - A·C (H = B/2, the discriminant's quarter) in units of 2^(2k), 2^k a
// power of two near its larger term: the root of it is r/2^k, r being
// √(H² - A·C). The scaling is exact, so the digits are those of the plain
// B·B - (4.0·C)·A wherever that fits a double, and neither term overflows
// or underflows where that would not. C is not zero.
struct QuarterDiscriminant {
    double scaled;
    int k;
};

QuarterDiscriminant quarter_discriminant(double a, double h, double c) {
    // What is not finite has no scale: the plain form, whose roots are then no numbers.
    if (!std::isfinite(a) || !std::isfinite(h) || !std::isfinite(c)) return {h * h - a * c, 0};
    const int ea = std::ilogb(a), ec = std::ilogb(c);
    const int k = h == 0.0 ? (ea + ec) / 2 : std::max(std::ilogb(h), (ea + ec) / 2);
    const double hs = std::ldexp(h, -k);
    return {hs * hs - std::ldexp(a, -ea) * std::ldexp(c, ea - 2 * k), k};
}

}  // namespace

int quadratic_roots(double a, double b, double c, double& first, double& second) {
    const double h = 0.5 * b;
    double r = std::fabs(h);  // with C = 0, H² is all there is
    if (c != 0.0) {
        const QuarterDiscriminant d = quarter_discriminant(a, h, c);
        if (d.scaled < 0.0) {
            first = -(h / a);
            second = std::ldexp(std::sqrt(-d.scaled), d.k) / a;
            return quadratic::complex;
        }
        r = std::ldexp(std::sqrt(d.scaled), d.k);
    }
    if (r == 0.0) {
        first = second = -(h / a);
        return quadratic::real;
    }
    // The roots are (-H + r)/A and (-H - r)/A. The one whose terms add is
    // q/A; the other, where they would cancel, comes from the product of
    // the roots, C/A: it is C/q.
    if (h < 0.0) {
        const double q = r - h;
        first = q / a;
        second = c / q;
    } else {
        const double q = -(h + r);
        second = q / a;
        first = c / q;
    }
    return quadratic::real;
}
