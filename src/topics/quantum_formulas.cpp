#include "topics/quantum_formulas.h"

#include <cmath>

#include "topics/degrees.h"
#include "topics/magnitudes.h"
#include "topics/wide.h"

namespace quantum {

using solver::divide_by_zero;
using solver::error_line;
using topics::first_negative;
using topics::Wide;

namespace {

Solved length(double metres) {
    Solved s;
    s.results[wavelength::angstroms] = metres * kAngstromsPerMetre;
    s.results[wavelength::metres] = metres;
    return s;
}

}  // namespace

Solved spectral_radiancy(std::size_t, const Values& x) {
    using namespace black_body;
    const double t = x[temperature];
    if (t == 0.0) return divide_by_zero();
    // No body is colder than absolute zero: a negative peak would mislead.
    if (auto refused = first_negative({{t, topics::kNegativeTemperature}})) return *refused;
    Solved s;
    s.results[peak_metres] = kWien / t;
    s.results[peak_angstroms] = s.results[peak_metres] * kAngstromsPerMetre;
    const Wide square = Wide(t) * t;
    s.results[radiancy] = (square * square * kStefanBoltzmann).value();
    return s;
}

Solved de_broglie_wavelength(std::size_t, const Values& x) {
    const double v = x[electron::voltage];
    if (v == 0.0) return divide_by_zero();
    // A negative potential slows the electron down: there is no real root.
    if (v < 0.0) return error_line("The accelerating voltage must be greater than zero.");
    return length((kPlanck / sqrt(Wide(kTwoElectronMassCharge) * v)).value());
}

Solved compton_shift(std::size_t, const Values& x) {
    return length(((1.0 - topics::cos_degrees(x[photon::angle])) * kPlanck) * kOverElectronMassC);
}

Solved uncertainty(std::size_t, const Values& x) {
    if (x[0] == 0.0) return divide_by_zero();
    if (auto refused = first_negative({{x[0], topics::kNegativeUncertainty}})) return *refused;
    return solver::answer(kPlanckOverFourPi / x[0]);
}

Solved uncertainty_principle(std::size_t unknown, const Values& x) {
    Values given{};
    given[0] = x[partner_of(unknown)];
    return uncertainty(unknown, given);
}

}  // namespace quantum
