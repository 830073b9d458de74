// The electronics formulas of Ohmwise, as plain functions from the values
// entered to the results; the slots name where each value stands.
#pragma once
#include "solver/description.h"

namespace ohmwise {

using solver::Solved;
using solver::Values;

// V = I R, solved for the quantity chosen.
namespace ohm { enum : std::size_t { voltage, current, resistance }; }
Solved ohms_law(std::size_t unknown, const Values& x);

// The three forms of the power: P = V I, P = I² R, P = V² / R.
namespace power { enum : std::size_t { voltage, current, resistance }; }
Solved power_from_voltage_and_current(std::size_t, const Values& x);
Solved power_from_current_and_resistance(std::size_t, const Values& x);
Solved power_from_voltage_and_resistance(std::size_t, const Values& x);

// Up to nine resistors, R1 in slot 0 to R9 in slot 8; the list ends at the
// first zero after R2.
inline constexpr std::size_t kMaxResistors = 9;
Solved series_resistance(std::size_t, const Values& x);    // Rs = R1 + R2 + ...
Solved parallel_resistance(std::size_t, const Values& x);  // 1/Rp = 1/R1 + 1/R2 + ...

// Vout = Vin R2 / (R1 + R2), and the current through the pair.
namespace divider {
enum : std::size_t { input, upper, lower };  // entered
enum : std::size_t { output, current };      // results
}
Solved voltage_divider(std::size_t, const Values& x);

// τ = R C and τ = L / R, with the time to settle within 1 %: five τ.
namespace time_constant {
enum : std::size_t { first, second };  // RC: R, C; RL: L, R
enum : std::size_t { tau, settled };   // results
}
Solved rc_time_constant(std::size_t, const Values& x);
Solved rl_time_constant(std::size_t, const Values& x);

// The charging capacitor: Vc = Vs (1 - e^(-t/RC)), I = (Vs / R) e^(-t/RC).
namespace charging {
enum : std::size_t { supply, resistance, capacitance, time };        // entered
enum : std::size_t { tau, capacitor_voltage, current, percent };     // results
}
Solved capacitor_charging(std::size_t, const Values& x);

// f = 1 / (2π √(L C)), ω = 1 / √(L C), T = 1 / f.
namespace resonance {
enum : std::size_t { inductance, capacitance };         // entered
enum : std::size_t { frequency, angular, period };      // results
}
Solved lc_resonance(std::size_t, const Values& x);

// The constant, as the formula list shows it.
inline constexpr double kTwoPi = 6.283185307179586;

}  // namespace ohmwise
