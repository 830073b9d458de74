// Products, quotients and square roots of entered values, worked with an
// exponent of their own: a formula whose middle step would overflow or
// underflow a double (k/m for k = 1e300 and m = 1e-300) still gets the result
// a double holds, and "out of range" is left to results beyond one. Wide(x)
// is exact; value() rounds once, to infinity or through the subnormals as a
// single double operation would.
#pragma once
#include <cmath>

namespace topics {

struct Wide {
    double mantissa = 0.0;  // 0, or 0.5 <= |mantissa| < 1
    long exponent = 0;      // the value is mantissa · 2^exponent

    Wide() = default;
    Wide(double x) {  // NOLINT(google-explicit-constructor): a double is a Wide
        int e = 0;
        mantissa = std::frexp(x, &e);
        exponent = e;
    }

    double value() const;
};

Wide operator*(Wide a, Wide b);
Wide operator/(Wide a, Wide b);  // b must not be zero
Wide sqrt(Wide a);               // a must not be negative

// a² − b², as (a − b)(a + b) taken on the halves: no digits lost to
// cancellation, and nothing overflows on the way.
Wide difference_of_squares(double a, double b);

}  // namespace topics
