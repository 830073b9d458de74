// The formulas of Relativity, as plain functions from the values entered to
// the results; the slots name where each value stands.
#pragma once
#include "solver/description.h"
#include "topics/constants.h"

namespace relativity {

using solver::Solved;
using solver::Values;
using topics::kSpeedOfLight;

// The stored constants (c is the speed of light in vacuum).
inline constexpr double kInverseLight = 3.3356409519815204e-09;  // 1/c, s/m
inline constexpr double kInverseLightSquared = 1.1126500560536185e-17;  // 1/c², s²/m²
inline constexpr double kLightSquared = 8.987551787368176e+16;  // c², m²/s²
inline constexpr double kClassicalLimit = 100.0;  // m/s: at or below, ½mv² is exact to the digits shown

// The refusals the solvers show.
inline constexpr std::string_view kValueOutOfRange = "Value out of range";
inline constexpr std::string_view kVelocityOutOfRange = "Velocity out of range";

// Speed parameter β = v/c and Lorentz factor γ = 1/√(1 − β²).
double speed_parameter(double v);
double lorentz_factor(double v);

namespace kinetic { enum : std::size_t { velocity, rest_mass }; }
// K = m₀c²(γ − 1); ½m₀v² at low speeds.
Solved kinetic_energy(std::size_t, const Values& x);

namespace momentum { enum : std::size_t { velocity, mass }; }
// p = γmv
Solved relativistic_momentum(std::size_t, const Values& x);

namespace lorentz {
enum : std::size_t { velocity };      // entered
enum : std::size_t { gamma, beta };   // results
}
Solved lorentz_factor_of(std::size_t, const Values& x);

namespace mass_increase {
enum : std::size_t { rest_mass, velocity };            // entered
enum : std::size_t { gamma, beta, mass };             // results
}
// m = γm₀
Solved relativistic_mass(std::size_t, const Values& x);

namespace dilation {
enum : std::size_t { proper_time, velocity, displacement };  // entered
enum : std::size_t { gamma, beta, time, distance };          // results
}
// T' = γ(T − vx/c²), x' = γ(x − vT)
Solved lorentz_transformation(std::size_t, const Values& x);

namespace addition { enum : std::size_t { object, frame }; }
// w = (u + v)/(1 + uv/c²)
Solved velocity_addition(std::size_t, const Values& x);

namespace total { enum : std::size_t { mass, velocity }; }
// E² = (γmvc)² + (mc²)², that is E = γmc²
Solved total_energy(std::size_t, const Values& x);

namespace frame3d {
enum : std::size_t { frame, ux, uy, uz };  // entered
enum : std::size_t { x, y, z };            // results
}
// ux' = (ux − V)/(1 − uxV/c²), uy' = uy√(1 − V²/c²)/(1 − uxV/c²), uz' alike
Solved velocity_in_3d_frame(std::size_t, const Values& x);

namespace doppler {
enum : std::size_t { velocity, frequency };  // entered
enum : std::size_t { proper, transverse };   // results
}
// f₀ = f/√((c − v)/(c + v)), fT = f₀√(1 − v²/c²)
Solved doppler_shift(std::size_t, const Values& x);

namespace acceleration { enum : std::size_t { frame, particle, acceleration }; }
// a' = (1 − V²/c²)^1.5/(1 − Vu/c²)³ · a
Solved relativistic_acceleration(std::size_t, const Values& x);

}  // namespace relativity
