// The constants more than one topic uses, each written once, with the digits
// the program has always used. A topic's formulas header names the ones it
// uses in its own namespace.
#pragma once

namespace topics {

inline constexpr double kDegreesToRadians = 0.017453292519944444;  // π/180
inline constexpr double kDegreesPerRadian = 57.29577951307855;     // 180/π
inline constexpr double kTwoPi = 6.28318530718;
inline constexpr double kSpeedOfLight = 299792458.0;  // c, m/s, in vacuum
inline constexpr double kAngstromsPerMetre = 10000000000.0;

}  // namespace topics
