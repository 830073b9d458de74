// The formulas of Chemistry, as plain functions from the values entered to
// the results, with the van der Waals gas table; the slots name where each
// value stands.
#pragma once
#include <string_view>

#include "solver/description.h"

namespace chemistry {

using solver::Solved;
using solver::Values;

// Each quantity's slot is its place in the variable menu.
namespace ideal_gas { enum : std::size_t { pressure, volume, moles, temperature }; }
// pV = nRT, R in L·atm/(mol·K)
Solved ideal_gas_law(std::size_t unknown, const Values& x);

namespace vdw {
enum : std::size_t { pressure, temperature, volume, moles, a, b };  // entered; the first two are the unknowns
// results: the real gas's answer, and the ideal gas's beside it in a slot
// of its own for each unknown (a pressure in atm, a temperature in K)
enum : std::size_t { real, ideal_pressure, ideal_temperature };
constexpr std::size_t ideal_of(std::size_t unknown) { return unknown == pressure ? ideal_pressure : ideal_temperature; }
}
// Pobs = nRT/(V - nb) - a(n/V)², beside the ideal gas's answer
Solved van_der_waals(std::size_t unknown, const Values& x);

namespace rms { enum : std::size_t { velocity, molar_mass, temperature }; }
// Urms = √(3RT/M), the molar mass M in kg/kmol
Solved rms_velocity(std::size_t unknown, const Values& x);

namespace energy {
enum : std::size_t { initial_volume, final_volume, pressure, heat };  // entered
enum : std::size_t { work_litre_atm, work_joules, change };           // results
}
// ΔE = q - pΔV
Solved energy_change(std::size_t, const Values& x);

// A gas of the van der Waals menu: its menu text (blanks and all) and its
// constants a in L²·atm/mol² and b in L/mol.
struct Gas {
    std::string_view menu_text;
    double a;
    double b;
};

inline constexpr Gas kGases[] = {
    {" He ", 0.034, 0.0237},  {" Ne ", 0.211, 0.0171},  {" Ar ", 1.35, 0.0322},    {" Kr ", 2.32, 0.0398},
    {" Xe ", 4.19, 0.0511},   {" H2 ", 0.244, 0.0266},  {" N2 ", 1.39, 0.0391},    {" O2 ", 1.36, 0.0318},
    {" Cl2 ", 6.49, 0.0562},  {" CO2 ", 3.592, 0.0427}, {" CH4 ", 2.253, 0.0428},  {" NH3 ", 4.17, 0.0371},
    {" H20 ", 5.46, 0.0305},  {"C3H8", 8.664, 0.0844},
};

// The constants, as the formula list shows them.
inline constexpr double kGasConstantLitreAtm = 0.08206;  // L·atm/(mol·K)
inline constexpr double kGasConstantJoules = 8.3145;     // J/(mol·K)
inline constexpr double kDegreesOfFreedom = 3.0;         // the 3 of 3RT
inline constexpr double kMolesPerKilomole = 1000.0;      // M in kg/kmol is 1000 times M in kg/mol
inline constexpr double kOneOverThreeR = 0.040090604766772904;  // 1/(3·8.3145)
inline constexpr double kJoulesPerLitreAtm = 101.3;

}  // namespace chemistry
