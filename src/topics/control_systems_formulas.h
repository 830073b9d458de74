// The formulas of Control Systems: the step response of a second-order,
// underdamped system.
#pragma once
#include <numbers>

#include "solver/description.h"

namespace control {

using solver::Solved;
using solver::Values;

inline constexpr double kPi = 3.14159265359;
inline constexpr double kE = std::numbers::e;  // the base of the overshoot's exponential
inline constexpr double kMinusOneOverPi = -0.3183098861837697;
inline constexpr int kSearchSteps = 100;

// Entered ζ (0 asks for ζ from the overshoot), then the overshoot; the
// results in the same slots.
namespace overshoot { enum : std::size_t { zeta, percent }; }
// OS% = 100 e^(-π ζ / √(1 - ζ²)), or ζ found from OS% by halving
Solved overshoot_or_zeta(std::size_t, const Values& x);

namespace response {
enum : std::size_t { zeta, natural_frequency };  // entered
enum : std::size_t { settling_time, peak_time };  // results
}
// ts = 4 / (ζ ωn), tp = π / (ωn √(1 - ζ²))
Solved settling_and_peak_time(std::size_t, const Values& x);

}  // namespace control
