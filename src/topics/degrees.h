// Sine and cosine of an angle given in degrees, through the program's own
// multiplier, but exact where the angle is a whole number of right angles:
// there the multiplier's rounding would leave a stray -2.07e-13 where the
// answer is 0.
#pragma once

namespace topics {

double sin_degrees(double degrees);
double cos_degrees(double degrees);

}  // namespace topics
