// The vector computations of the mathematics tools, as plain functions from
// the values entered to the results; the slots name where each value stands.
#pragma once
#include <string>

#include "solver/description.h"
#include "topics/constants.h"

namespace vectors {

using solver::Values;
using topics::kDegreesPerRadian;
using topics::kDegreesToRadians;

// The direction of the plane vector (x, y): the full-circle angle, -180 to
// 180 degrees; on the vertical axis exactly 90, -90, or 0 for no vector.
struct PlaneAngle {
    double degrees;
    double radians;
};
PlaneAngle plane_angle(double x, double y);

namespace polar {
enum : std::size_t { i, j };                           // entered
enum : std::size_t { magnitude, degrees, radians };    // results
}
Values to_polar(const Values& x);

namespace rect {
enum : std::size_t { magnitude, angle };  // entered, the angle in degrees
enum : std::size_t { i, j };              // results
}
Values to_rectangular(const Values& x);

namespace polar_sum {
enum : std::size_t { m1, a1, m2, a2 };  // entered, the angles in degrees
enum : std::size_t {  // results
    first_x, first_y, second_x, second_y, sum_x, sum_y, magnitude, degrees, radians, determinant, given
};
}
// The sum of two vectors given in polar form; given is 1.0 when either
// magnitude is non-zero, and no sum is shown without one.
Values sum_of_polar(const Values& x);

namespace rect_sum {
enum : std::size_t { first_x, first_y, second_x, second_y };  // entered
enum : std::size_t {  // results: each vector's magnitude and angle, then the sum's
    m1, degrees1, radians1, m2, degrees2, radians2, m3, degrees3, radians3, sum_x, sum_y, determinant
};
}
Values sum_of_rectangular(const Values& x);

namespace unit {
enum : std::size_t { x, y, z, t };  // entered, and the results in the same slots
}
// The vector divided by its magnitude; the zero vector stays zero.
Values unit_of(const Values& x);

namespace dot_cross {
enum : std::size_t { ax, ay, az, bx, by, bz };  // entered
enum : std::size_t { dot, cosine, degrees, i, j, k, a_magnitude, b_magnitude };  // results
}
// The dot product, the cosine of the angle between the vectors and that
// angle, the cross product A × B and the magnitudes.
Values dot_and_cross(const Values& x);
// Whether both magnitudes are non-zero, so that the vectors make an angle
// (90 degrees when the dot product is zero).
bool makes_angle(const Values& r);

// The cross product as terms: "1.00i", then "  -2.00j" or " + 2.00j", then
// the k term the same way; zero terms are left out, and a term written as
// 0.00 goes with a plus.
std::string cross_product_text(const Values& r);

}  // namespace vectors
