// The formulas of Quantum Physics, as plain functions. Lengths are worked in
// metres and shown in angstroms; the metres are what a register receives.
#pragma once
#include "solver/description.h"
#include "topics/constants.h"

namespace quantum {

using solver::Solved;
using solver::Values;
using topics::kAngstromsPerMetre;
using topics::kDegreesToRadians;

inline constexpr double kPlanck = 6.6262e-34;                  // h, J·s
inline constexpr double kOverElectronMassC = 3.661556056577482e+21;  // 1 / (Mo c), s/(kg·m)
inline constexpr double kTwoElectronMassCharge = 2.91881196e-49;     // 2 Mo e, kg·C
inline constexpr double kStefanBoltzmann = 5.67e-08;           // σ, W/(m²·K⁴)
inline constexpr double kWien = 0.002898;                      // m·K
inline constexpr double kPlanckOverFourPi = 5.273e-35;         // h / 4π, J·s

// The two forms of a wavelength result.
namespace wavelength { enum : std::size_t { angstroms, metres }; }

namespace black_body {
enum : std::size_t { temperature };
enum : std::size_t { peak_angstroms, radiancy, peak_metres };
}
// λmax = Wien's constant / T, R = σ T⁴
Solved spectral_radiancy(std::size_t, const Values& x);

namespace electron { enum : std::size_t { voltage }; }
// λ = h / √(2 Mo e V)
Solved de_broglie_wavelength(std::size_t, const Values& x);

namespace photon { enum : std::size_t { angle }; }
// Δλ = h / (Mo c) (1 - cos θ)
Solved compton_shift(std::size_t, const Values& x);

// Δ = (h / 4π) / the other uncertainty; slot 0 in, slot 0 out.
Solved uncertainty(std::size_t, const Values& x);

// The uncertainty principle's four quantities, each had from its partner:
// energy from time, location from momentum, and back.
namespace uncertain { enum : std::size_t { energy, time, location, momentum }; }
constexpr std::size_t partner_of(std::size_t quantity) { return quantity ^ 1u; }
// The solver's formula: the unknown's partner entered in its own slot, the
// answer in slot 0.
Solved uncertainty_principle(std::size_t unknown, const Values& x);

}  // namespace quantum
