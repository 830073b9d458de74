// The formulas of Physics - Level 1, as plain functions from the values
// entered to the results; the slots name where each value stands.
#pragma once
#include "solver/description.h"
#include "topics/constants.h"

namespace physics_level1 {

using solver::Solved;
using solver::Values;
using topics::kSpeedOfLight;
using topics::kTwoPi;

// Choose the unknown: each quantity's slot is its place in the variable menu;
// the product comes first, then its two factors.
namespace newton { enum : std::size_t { force, mass, acceleration }; }
namespace momentum { enum : std::size_t { momentum, mass, velocity }; }
namespace hooke { enum : std::size_t { force, spring_constant, distance }; }

// F = m a
Solved newtons_second_law(std::size_t unknown, const Values& x);
// p = m v
Solved simple_momentum(std::size_t unknown, const Values& x);
// F = -k x
Solved hookes_law(std::size_t unknown, const Values& x);

namespace waves {
enum : std::size_t { wavelength };                                   // entered
enum : std::size_t { wave_number, angular_wave_number, frequency, period };  // results
}
// k = 1 / λ, 2π / λ, f = c / λ, T = 1 / f
Solved wave_numbers(std::size_t, const Values& x);

namespace string_wave {
enum : std::size_t { tension, density, length, mass };  // entered
enum : std::size_t { velocity, string_mass, travel_time, linear_density };  // results
}
// v = √(F / μ), μ = m / L, t = L / v
Solved wave_velocity_on_string(std::size_t, const Values& x);

namespace circular { enum : std::size_t { velocity, radius }; }
// a = v² / r
Solved uniform_circular_motion(std::size_t, const Values& x);

// The constants, as the formula list shows them.
inline constexpr double kGravity = -9.8;              // m/s², pointing down

}  // namespace physics_level1
