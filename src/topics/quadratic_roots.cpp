/*
 * Solves the quadratic through its discriminant: zero or more gives two real roots, less gives the
 * real and the imaginary part.
 */
#include "topics/quadratic_roots.h"

#include <cmath>

int quadratic_roots(double a, double b, double c, double& first, double& second) {
    const double d = b * b - (4.0 * c) * a;
    if (d >= 0.0) {
        const double s = std::sqrt(d);
        first = (s - b) / (2.0 * a);
        second = -(b + s) / (2.0 * a);
        return quadratic::real;
    }
    first = -(b / (2.0 * a));
    second = std::sqrt(-d) / (2.0 * a);
    return quadratic::complex;
}
