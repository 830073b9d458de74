#include "topics/relativity_formulas.h"

#include <cmath>

#include "topics/magnitudes.h"

namespace relativity {

using solver::answer;
using solver::divide_by_zero;
using solver::error_box;
using solver::error_line;
using solver::note_line;
using topics::first_negative;
using topics::kNegativeMass;

namespace {

// c·c·(1/c²) rounds to exactly 1.0, and rounding keeps order: a speed at
// most c never gives 1 − v²/c² below zero, and c against −c gives exactly
// the zero that the guards look for.
double one_minus_squared_ratio(double u, double v) { return 1.0 - u * v * kInverseLightSquared; }

constexpr std::string_view kKineticAtLight = "Greater than or equal to speed of light.\nUse a different function.";
constexpr std::string_view kMomentumAtLight =
    "Your faster than the speed of light !\nMathematically I'm in the imaginary region.";
constexpr std::string_view kNoKineticEnergy = "Zero values entered...no kinetic energy.";
constexpr std::string_view kNoMomentum = "Zero values entered...no momentum.";

constexpr solver::Colour kNoteColour = &ColourScheme::menu_box;

}  // namespace

double speed_parameter(double v) { return kInverseLight * v; }

double lorentz_factor(double v) {
    const double beta = speed_parameter(v);
    return 1.0 / std::sqrt(1.0 - beta * beta);
}

Solved kinetic_energy(std::size_t, const Values& x) {
    using namespace kinetic;
    const double v = x[velocity], m0 = x[rest_mass];
    if (auto refused = first_negative({{m0, kNegativeMass}})) return *refused;
    if (std::abs(v) >= kSpeedOfLight) return error_line(kKineticAtLight);
    if (v == 0.0 || m0 == 0.0) return note_line(kNoKineticEnergy, kNoteColour);
    if (std::abs(v) <= kClassicalLimit) return answer(0.5 * v * v * m0);
    // γ − 1 as β²/(s(1 + s)) with s = √(1 − β²): the same number, but taking
    // 1 from γ would throw away most of its digits at everyday speeds.
    const double beta = speed_parameter(v);
    const double s = std::sqrt(1.0 - beta * beta);
    return answer(beta * beta / (s * (1.0 + s)) * kLightSquared * m0);
}

Solved relativistic_momentum(std::size_t, const Values& x) {
    using namespace momentum;
    const double v = x[velocity], m = x[mass];
    if (auto refused = first_negative({{m, kNegativeMass}})) return *refused;
    if (std::abs(v) >= kSpeedOfLight) return error_line(kMomentumAtLight);
    if (v == 0.0 || m == 0.0) return note_line(kNoMomentum, kNoteColour);
    return answer(v * m * lorentz_factor(v));
}

Solved lorentz_factor_of(std::size_t, const Values& x) {
    using namespace lorentz;
    const double v = x[velocity];
    if (std::abs(v) >= kSpeedOfLight) return error_box(kVelocityOutOfRange);
    Solved s;
    s.results[gamma] = lorentz_factor(v);
    s.results[beta] = speed_parameter(v);
    return s;
}

Solved relativistic_mass(std::size_t, const Values& x) {
    using namespace mass_increase;
    const double v = x[velocity];
    if (auto refused = first_negative({{x[rest_mass], kNegativeMass}})) return *refused;
    Solved s;
    s.results[gamma] = lorentz_factor(v);
    s.results[beta] = speed_parameter(v);
    s.results[mass] = s.results[gamma] * x[rest_mass];
    return s;
}

Solved lorentz_transformation(std::size_t, const Values& x) {
    using namespace dilation;
    const double t = x[proper_time], v = x[velocity], d = x[displacement];
    const double g = lorentz_factor(v);
    Solved s;
    s.results[gamma] = g;
    s.results[beta] = speed_parameter(v);
    s.results[time] = (t - kInverseLightSquared * v * d) * g;
    s.results[distance] = (d - t * v) * g;
    return s;
}

Solved velocity_addition(std::size_t, const Values& x) {
    const double u = x[addition::object], v = x[addition::frame];
    // No speed adds up beyond light's; one above it has no meaning here.
    if (std::abs(u) > kSpeedOfLight || std::abs(v) > kSpeedOfLight) return error_box(kValueOutOfRange);
    // Light against light (u = −v = ±c) is 0/0.
    const double denominator = v * u * kInverseLightSquared + 1.0;
    if (denominator == 0.0) return divide_by_zero();
    return answer((v + u) / denominator);
}

Solved total_energy(std::size_t, const Values& x) {
    using namespace total;
    const double m = x[mass], v = x[velocity];
    if (auto refused = first_negative({{m, kNegativeMass}})) return *refused;
    if (std::abs(v) >= kSpeedOfLight || m == 0.0) return error_box(kValueOutOfRange);
    // √((γmvc)² + (mc²)²) is γmc²; taken so, a large mass does not
    // overflow in the squares on the way to an energy that fits.
    return answer(m * kLightSquared * lorentz_factor(v));
}

Solved velocity_in_3d_frame(std::size_t, const Values& x) {
    using namespace frame3d;
    const double V = x[frame];
    // No inertial frame moves at light's speed.
    if (std::abs(V) >= kSpeedOfLight || std::hypot(x[ux], x[uy], x[uz]) > kSpeedOfLight)
        return error_box(kValueOutOfRange);
    // The frame and the object both at light's speed, in the same direction.
    const double denominator = one_minus_squared_ratio(x[ux], V);
    if (denominator == 0.0) return divide_by_zero();
    const double contraction = std::sqrt(one_minus_squared_ratio(V, V));
    Solved s;
    s.results[frame3d::x] = (x[ux] - V) / denominator;
    s.results[y] = x[uy] * contraction / denominator;
    s.results[z] = x[uz] * contraction / denominator;
    return s;
}

Solved doppler_shift(std::size_t, const Values& x) {
    using namespace doppler;
    const double v = x[velocity], f = x[frequency];
    // At light's speed the source is never seen (moving away) or its
    // frequency has no bound (moving toward): no answer either way.
    if (std::abs(v) >= kSpeedOfLight) return error_box(kValueOutOfRange);
    Solved s;
    s.results[proper] = f / std::sqrt((kSpeedOfLight - v) / (kSpeedOfLight + v));
    s.results[transverse] = s.results[proper] * std::sqrt(one_minus_squared_ratio(v, v));
    return s;
}

Solved relativistic_acceleration(std::size_t, const Values& x) {
    using namespace acceleration;
    const double V = x[frame], u = x[particle];
    // Neither an inertial frame nor a particle with mass reaches light's speed.
    if (std::abs(V) >= kSpeedOfLight || std::abs(u) >= kSpeedOfLight) return error_box(kValueOutOfRange);
    return answer(std::pow(one_minus_squared_ratio(V, V), 1.5) / std::pow(one_minus_squared_ratio(V, u), 3.0) *
                  x[acceleration::acceleration]);
}

}  // namespace relativity
