// The formulas of Electrostatics/Dynamics, as plain functions.
#pragma once
#include "solver/description.h"

namespace electrostatics {

using solver::Solved;
using solver::Values;

inline constexpr double kCoulomb = 8.988e9;  // k, N·m²/C², as the solver's heading states it
// 4π·εo, with εo = 8.85e-12 F/m, the permittivity of free space
inline constexpr double kFourPiEpsilon = 1.1121237993708601e-10;
inline constexpr double kPermittivity = 8.85e-12;  // εo, F/m

// Coulomb's law: the menu's quantities first (charge Q2, separation, force),
// then Q1, which is always given. The results come back in the same slots.
namespace coulomb { enum : std::size_t { charge2, separation, force, charge1 }; }
// Fe = k q1 q2 / r²
Solved coulombs_law(std::size_t unknown, const Values& x);

namespace point_charge {
enum : std::size_t { charge, distance };  // entered
enum : std::size_t { field, voltage };    // results
}
// E = q / (4π εo r²), V = E r
Solved field_and_voltage(std::size_t, const Values& x);

namespace capacitor { enum : std::size_t { area, separation }; }
// C = εo A / d
Solved plate_capacitor(std::size_t, const Values& x);

namespace coil { enum : std::size_t { turns, flux, current }; }
// L = N Φ / i
Solved inductance(std::size_t, const Values& x);

}  // namespace electrostatics
