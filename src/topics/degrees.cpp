#include "topics/degrees.h"

#include <cmath>

#include "topics/constants.h"

namespace topics {

namespace {

// The quarter turns in the angle, 0 to 3, when it is a whole number of them.
bool right_angles(double degrees, int& quarter) {
    if (!std::isfinite(degrees) || std::fmod(degrees, 90.0) != 0.0) return false;
    // Within a turn the division is exact: -3 to 3 quarters.
    const int q = static_cast<int>(std::fmod(degrees, 360.0) / 90.0);
    quarter = (q + 4) % 4;
    return true;
}

constexpr double kSineOfQuarter[] = {0.0, 1.0, 0.0, -1.0};

}  // namespace

double sin_degrees(double degrees) {
    int quarter = 0;
    if (right_angles(degrees, quarter)) return kSineOfQuarter[quarter];
    return std::sin(kDegreesToRadians * degrees);
}

double cos_degrees(double degrees) {
    int quarter = 0;
    if (right_angles(degrees, quarter)) return kSineOfQuarter[(quarter + 1) % 4];
    return std::cos(kDegreesToRadians * degrees);
}

}  // namespace topics
