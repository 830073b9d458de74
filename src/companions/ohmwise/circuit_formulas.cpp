/*
 * Holds the circuit formulas as functions with one shape: each takes the entered values by index,
 * checks those that would make the formula meaningless, and returns either results or an error.
 * Ohm's law alone looks at which quantity is unknown; the others have a fixed set of results and
 * ignore that argument. Range checks come before the division, so a negative resistance gets its
 * own message and only a true zero is reported as a division by zero.
 */
#include "companions/ohmwise/circuit_formulas.h"

#include <cmath>

namespace ohmwise {

using solver::answer;
using solver::divide_by_zero;
using solver::error_line;

namespace {

// A resistor, a capacitor or a coil has no negative size; a time before the
// switch closed is not asked about.
constexpr std::string_view kNegativeResistance = "A resistance cannot be negative.";
constexpr std::string_view kRcNotPositive = "R and C must be greater than zero.";

// How many resistors were given: R1 and R2, then each up to the first zero.
std::size_t resistor_count(const Values& x) {
    // Starts at 2, so a zero in R1 or R2 is still counted and then refused by resistors_positive.
    // With 100, 220, 0, 330 the count is 2 and the 330 is ignored.
    std::size_t n = 2;
    while (n < kMaxResistors && x[n] != 0.0) ++n;
    return n;
}

// Every resistor of the list must be above zero (a zero after R2 ends the list).
bool resistors_positive(const Values& x, std::size_t n) {
    // Written as "not greater than zero" so that a NaN, which fails each comparison, is refused as
    // well.
    for (std::size_t i = 0; i < n; ++i)
        if (!(x[i] > 0.0)) return false;
    return true;
}

constexpr std::string_view kResistorsPositive = "Every resistance must be greater than zero.";

}  // namespace

Solved ohms_law(std::size_t unknown, const Values& x) {
    using namespace ohm;
    switch (unknown) {
    case voltage:
        if (x[resistance] < 0.0) return error_line(kNegativeResistance);
        return answer(x[current] * x[resistance]);
    case current:
        if (x[resistance] < 0.0) return error_line(kNegativeResistance);
        return x[resistance] == 0.0 ? divide_by_zero() : answer(x[voltage] / x[resistance]);
    // The remaining unknown is the resistance, R = V / I, which needs a current other than zero.
    default: return x[current] == 0.0 ? divide_by_zero() : answer(x[voltage] / x[current]);
    }
}

Solved power_from_voltage_and_current(std::size_t, const Values& x) {
    return answer(x[power::voltage] * x[power::current]);
}

Solved power_from_current_and_resistance(std::size_t, const Values& x) {
    if (x[power::resistance] < 0.0) return error_line(kNegativeResistance);
    // The current is squared, so its sign does not affect the power.
    return answer(x[power::current] * x[power::current] * x[power::resistance]);
}

Solved power_from_voltage_and_resistance(std::size_t, const Values& x) {
    if (x[power::resistance] < 0.0) return error_line(kNegativeResistance);
    if (x[power::resistance] == 0.0) return divide_by_zero();
    return answer(x[power::voltage] * x[power::voltage] / x[power::resistance]);
}

Solved series_resistance(std::size_t, const Values& x) {
    const std::size_t n = resistor_count(x);
    if (!resistors_positive(x, n)) return error_line(kResistorsPositive);
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) sum += x[i];
    return answer(sum);
}

Solved parallel_resistance(std::size_t, const Values& x) {
    const std::size_t n = resistor_count(x);
    if (!resistors_positive(x, n)) return error_line(kResistorsPositive);
    double conductance = 0.0;
    for (std::size_t i = 0; i < n; ++i) conductance += 1.0 / x[i];
    // Conductances add up: two resistors of 100 ohms give 0.02, and so 50 ohms. The check above
    // keeps zero out of the divisions.
    return answer(1.0 / conductance);
}

Solved voltage_divider(std::size_t, const Values& x) {
    using namespace divider;
    if (x[upper] < 0.0 || x[lower] < 0.0) return error_line(kNegativeResistance);
    const double total = x[upper] + x[lower];
    // As neither value is negative here, the sum is zero only when both are; a single zero is
    // allowed.
    if (total == 0.0) return divide_by_zero();
    // The output voltage, then the current through both resistors: 12 V across 1000 and 2000 ohms
    // gives 8 V and 0.004 A.
    return Solved{.results = {x[input] * x[lower] / total, x[input] / total}};
}

Solved rc_time_constant(std::size_t, const Values& x) {
    if (!(x[0] > 0.0 && x[1] > 0.0)) return error_line(kRcNotPositive);
    const double tau = x[0] * x[1];
    // The second result is five time constants, when a charging capacitor has reached about 99.3 %
    // of its final voltage.
    return Solved{.results = {tau, 5.0 * tau}};
}

Solved rl_time_constant(std::size_t, const Values& x) {
    if (!(x[0] > 0.0 && x[1] > 0.0)) return error_line("L and R must be greater than zero.");
    // The order of the inputs matters here, unlike in the RC product: 0.5 H over 100 ohms gives
    // 0.005 s.
    const double tau = x[0] / x[1];
    return Solved{.results = {tau, 5.0 * tau}};
}

Solved capacitor_charging(std::size_t, const Values& x) {
    using namespace charging;
    if (!(x[resistance] > 0.0 && x[capacitance] > 0.0)) return error_line(kRcNotPositive);
    if (x[time] < 0.0) return error_line("The time counts from the switch closing: 0 or more.");
    const double tau = x[resistance] * x[capacitance];
    // Falls from 1 at time 0 toward 0. After one time constant it is about 0.368, so the capacitor
    // is 63.2 % charged.
    const double left = std::exp(-x[time] / tau);  // the part of the way still to go
    // In order: time constant, capacitor voltage, charging current and percent charged. At time 0
    // the voltage is 0 and the current is the full supply / R.
    return Solved{.results = {tau, x[supply] * (1.0 - left), x[supply] / x[resistance] * left, 100.0 * (1.0 - left)}};
}

Solved lc_resonance(std::size_t, const Values& x) {
    using namespace resonance;
    if (!(x[inductance] > 0.0 && x[capacitance] > 0.0)) return error_line("L and C must be greater than zero.");
    const double omega = 1.0 / std::sqrt(x[inductance] * x[capacitance]);
    const double f = omega / kTwoPi;
    // Frequency, angular frequency and period. For 0.01 H and 0.000001 F, omega is 10000 per
    // second, f about 1591.5 Hz and the period about 0.000628 s.
    return Solved{.results = {f, omega, 1.0 / f}};
}

}  // namespace ohmwise
