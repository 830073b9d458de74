#include "topics/control_systems_formulas.h"

#include <cmath>

namespace control {

namespace {

// The formulas hold only between no damping and critical damping.
constexpr std::string_view kNotUnderdamped = "Zeta must be between 0 and 1 (an underdamped system).";
constexpr std::string_view kNegativeOvershoot = "The overshoot can not be negative.";
// No underdamped system overshoots by more than its whole step.
constexpr std::string_view kOvershootAboveStep = "The overshoot can not be above 100 %.";
constexpr std::string_view kNegativeFrequency = "The natural frequency must be greater than zero.";

bool underdamped(double zeta) { return zeta > 0.0 && zeta < 1.0; }

// ζ for which ζ / √(1 - ζ²) equals a, by halving the interval 100 times.
double zeta_for(double a) {
    // The ratio rises with zeta, so one comparison tells which half holds the answer. For a = 0.7,
    // m = 0.5 gives 0.577, too small, so m moves to 0.75; that gives 1.134, too large, so m drops
    // to 0.625.
    double low = 0.0001, high = 1.0, m = 0.5;
    for (int step = 0; step < kSearchSteps; ++step) {
        const double u = m / std::sqrt(1.0 - m * m);
        if (u > a) {
            high = m;
            m = low + 0.5 * (m - low);
        } else if (u < a) {
            low = m;
            m = m + 0.5 * (high - m);
        }
    }
    return m;
}

}  // namespace

Solved overshoot_or_zeta(std::size_t, const Values& x) {
    using namespace overshoot;
    Solved s{.results = x};
    if (x[zeta] == 0.0) {
        if (x[percent] < 0.0) return solver::error_line(kNegativeOvershoot);
        if (x[percent] > 100.0) return solver::error_line(kOvershootAboveStep);
        if (x[percent] != 0.0) s.results[zeta] = zeta_for(std::log(0.01 * x[percent]) * kMinusOneOverPi);
        return s;
    }
    if (!underdamped(x[zeta])) return solver::error_line(kNotUnderdamped);
    const double z = x[zeta];
    s.results[percent] = std::exp((-kPi / std::sqrt(1.0 - z * z)) * z) * 100.0;
    return s;
}

Solved settling_and_peak_time(std::size_t, const Values& x) {
    using namespace response;
    const double z = x[zeta], wn = x[natural_frequency];
    // Tested before the range check, so a zero zeta is reported as a division by zero and not as a
    // system that is not underdamped.
    if (z == 0.0 || wn == 0.0) return solver::divide_by_zero();
    if (!underdamped(z)) return solver::error_line(kNotUnderdamped);
    if (wn < 0.0) return solver::error_line(kNegativeFrequency);
    Solved s;
    s.results[peak_time] = kPi / (std::pow(1.0 - z * z, 0.5) * wn);
    s.results[settling_time] = 4.0 / (wn * z);
    return s;
}

}  // namespace control
