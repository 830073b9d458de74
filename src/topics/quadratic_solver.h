// The quadratic solver of the Math Functions menu: A, B and C are entered
// once, then edited one at a time, and the roots and the vertex follow
// every change.
#pragma once

// What the solver shows of A·x² + B·x + C; A is not zero.
struct Parabola {
    int roots;     // quadratic::real or quadratic::complex
    double first;  // the roots, or the real and imaginary parts
    double second;
    double vertex;  // where the minimum or maximum lies
    bool minimum;   // the parabola opens upwards
};
Parabola parabola_of(double a, double b, double c);

void quadratic_solver();

// What the solver is, for the catalogue: A, B and C, the roots and the vertex.
namespace solver { struct Description; }
const solver::Description& quadratic_solver_described();
