// The roots of A·x² + B·x + C = 0, shared by the quadratic solver and the
// second kinematics equation.
#pragma once

namespace quadratic {
constexpr int real = 0;     // first and second are the two roots
constexpr int complex = 1;  // first is the real part, second the imaginary part
}  // namespace quadratic

// The caller makes sure that A is not zero. Returns quadratic::real or
// quadratic::complex.
int quadratic_roots(double a, double b, double c, double& first, double& second);
