#include "topics/wide.h"

namespace topics {

namespace {

// Brings a product or quotient of mantissas back to 0.5 <= |m| < 1.
Wide normalised(double m, long exponent) {
    Wide w(m);
    w.exponent += exponent;
    if (m == 0.0) w.exponent = 0;
    return w;
}

}  // namespace

double Wide::value() const {
    if (mantissa == 0.0) return mantissa;
    // ldexp rounds once at the end; an exponent beyond every double's is
    // clamped first, which leaves the same infinity or zero.
    const long clamped = exponent > 4096 ? 4096 : exponent < -4096 ? -4096 : exponent;
    return std::ldexp(mantissa, static_cast<int>(clamped));
}

Wide operator*(Wide a, Wide b) { return normalised(a.mantissa * b.mantissa, a.exponent + b.exponent); }

Wide operator/(Wide a, Wide b) { return normalised(a.mantissa / b.mantissa, a.exponent - b.exponent); }

Wide sqrt(Wide a) {
    // An even exponent halves exactly: an odd one lends a factor of 2 to the mantissa.
    const long odd = a.exponent % 2 != 0 ? 1 : 0;
    return normalised(std::sqrt(std::ldexp(a.mantissa, static_cast<int>(odd))), (a.exponent - odd) / 2);
}

Wide difference_of_squares(double a, double b) {
    // Equal sizes give exactly 0, also where a − b or a + b alone would overflow.
    if (std::fabs(a) == std::fabs(b)) return Wide(0.0);
    return Wide(0.5 * a - 0.5 * b) * Wide(0.5 * a + 0.5 * b) * Wide(4.0);
}

}  // namespace topics
