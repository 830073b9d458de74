#include "topics/chemistry_formulas.h"

#include "topics/magnitudes.h"
#include "topics/wide.h"

namespace chemistry {

using solver::answer;
using solver::answers;
using solver::divide_by_zero;
using solver::error_line;
using topics::first_negative;
using topics::Wide;

namespace {

// Below n·b the molecules alone would fill more than the volume: the
// equation has no meaning there and divides by zero at its edge.
constexpr std::string_view kVolumeTooSmall = "The volume must exceed n·b (moles times b).";
// A root of a negative number, or a negative answer, would only mislead.
constexpr std::string_view kNegativeMassOrTemperature = "Molar mass and temperature can not be negative.";
// A root-mean-square speed is never below zero.
constexpr std::string_view kNegativeSpeed = topics::kCannotBeNegative<"The rms velocity">;

}  // namespace

// A zero divisor is told, never shown as an answer of 0.
Solved ideal_gas_law(std::size_t unknown, const Values& x) {
    using namespace ideal_gas;
    constexpr double R = kGasConstantLitreAtm;
    const double p = x[pressure], v = x[volume], n = x[moles], t = x[temperature];
    if (auto refused = first_negative({{p, topics::kNegativePressure}, {v, topics::kNegativeVolume},
                                       {n, topics::kNegativeMoles}, {t, topics::kNegativeTemperature}}))
        return *refused;
    const Wide nrt = Wide(R) * t * n, pv = Wide(v) * p;
    switch (unknown) {
    case pressure: return v != 0.0 ? answer((nrt / v).value()) : divide_by_zero();
    case volume: return p != 0.0 ? answer((nrt / p).value()) : divide_by_zero();
    case moles: return t != 0.0 ? answer((pv / (Wide(R) * t)).value()) : divide_by_zero();
    default: return n != 0.0 ? answer((pv / (Wide(R) * n)).value()) : divide_by_zero();
    }
}

// No volume (for the pressure) or no moles (for the temperature) divides
// by zero, as in the ideal gas law.
Solved van_der_waals(std::size_t unknown, const Values& x) {
    using namespace vdw;
    constexpr double R = kGasConstantLitreAtm;
    const double v = x[volume], n = x[moles];
    if (auto refused = first_negative({{x[pressure], topics::kNegativePressure}, {v, topics::kNegativeVolume},
                                       {n, topics::kNegativeMoles}, {x[temperature], topics::kNegativeTemperature}}))
        return *refused;
    if (unknown == pressure ? v == 0.0 : n == 0.0) return divide_by_zero();
    Solved s;
    const double free_volume = v - n * x[b];
    if (free_volume <= 0.0) return error_line(kVolumeTooSmall);
    if (unknown == pressure) {
        const double t = x[temperature];
        s.results[real] = (Wide(R) * t * n / free_volume).value() - (Wide(n / v) * (n / v) * x[a]).value();
        s.results[ideal_pressure] = (Wide(R) / v * t * n).value();
        return s;
    }
    const double p = x[pressure];
    const Wide corrected_pressure = (Wide(n / v) * (n / v) * x[a]).value() + p;
    s.results[real] = (corrected_pressure * free_volume / (Wide(R) * n)).value();
    s.results[ideal_temperature] = (Wide(p) * v / (Wide(R) * n)).value();
    return s;
}

Solved rms_velocity(std::size_t unknown, const Values& x) {
    using namespace rms;
    const double u = x[velocity], m = x[molar_mass], t = x[temperature];
    switch (unknown) {
    case velocity:
        if (m == 0.0) return divide_by_zero();
        if (m < 0.0 || t < 0.0) return error_line(kNegativeMassOrTemperature);
        return answer(sqrt(Wide(kDegreesOfFreedom) / m * kGasConstantJoules * t * kMolesPerKilomole).value());
    case molar_mass:
        if (u == 0.0) return divide_by_zero();
        if (u < 0.0) return error_line(kNegativeSpeed);
        if (t < 0.0) return error_line(kNegativeMassOrTemperature);
        return answer((Wide(kDegreesOfFreedom) / (Wide(u) * u) * kGasConstantJoules * t * kMolesPerKilomole).value());
    default:
        if (m < 0.0) return error_line(kNegativeMassOrTemperature);
        return answer((Wide(kOneOverThreeR) * m * u * u / kMolesPerKilomole).value());
    }
}

Solved energy_change(std::size_t, const Values& x) {
    using namespace energy;
    if (auto refused = first_negative({{x[initial_volume], topics::kNegativeVolume},
                                       {x[final_volume], topics::kNegativeVolume},
                                       {x[pressure], topics::kNegativePressure}}))
        return *refused;
    const double w = -((x[final_volume] - x[initial_volume]) * x[pressure]);  // done on the gas, in L·atm
    return answers({w, kJoulesPerLitreAtm * w, w * kJoulesPerLitreAtm + x[heat]});
}

}  // namespace chemistry
