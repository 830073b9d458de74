#include "topics/physics_level1_formulas.h"

#include <cmath>

#include "topics/magnitudes.h"
#include "topics/wide.h"

namespace physics_level1 {

using solver::answer;
using solver::divide_by_zero;
using solver::error_line;
using topics::first_negative;
using topics::kCannotBeNegative;

namespace {

// The wave-speed formula has no real answer for a negative tension.
constexpr std::string_view kNegativeTension = kCannotBeNegative<"The tension">;
constexpr std::string_view kNegativeWavelength = kCannotBeNegative<"The wavelength">;
// F = -kx with F and x of one sign would give a spring that pushes away
// from its rest length: a negative k, which no spring has.
constexpr std::string_view kSpringPushesBack = "A spring pushes back: F and x have opposite signs.";

// The three laws of the form product = sign × (first × second), their
// quantities in that order; solved for any of the three.
Solved product_law(std::size_t unknown, const Values& x, double sign = 1.0) {
    if (unknown == 0) return answer(sign * (x[1] * x[2]));
    const double divisor = unknown == 1 ? x[2] : x[1];  // the other factor
    return divisor == 0.0 ? divide_by_zero() : answer(sign * (x[0] / divisor));
}

}  // namespace

Solved newtons_second_law(std::size_t unknown, const Values& x) {
    if (auto refused = first_negative({{x[newton::mass], topics::kNegativeMass}})) return *refused;
    return product_law(unknown, x);
}

Solved simple_momentum(std::size_t unknown, const Values& x) {
    if (auto refused = first_negative({{x[momentum::mass], topics::kNegativeMass}})) return *refused;
    return product_law(unknown, x);
}

// F = -kx: the spring pulls against its stretch.
Solved hookes_law(std::size_t unknown, const Values& x) {
    if (auto refused = first_negative({{x[hooke::spring_constant], topics::kNegativeSpringConstant}})) return *refused;
    const double f = x[hooke::force], d = x[hooke::distance];
    if (unknown == hooke::spring_constant && ((f > 0.0 && d > 0.0) || (f < 0.0 && d < 0.0)))
        return error_line(kSpringPushesBack);
    return product_law(unknown, x, -1.0);
}

Solved wave_numbers(std::size_t, const Values& x) {
    using namespace waves;
    const double lambda = x[wavelength];
    if (lambda == 0.0) return divide_by_zero();
    if (lambda < 0.0) return error_line(kNegativeWavelength);
    Solved s;
    s.results[wave_number] = 1.0 / lambda;
    s.results[angular_wave_number] = kTwoPi / lambda;
    s.results[frequency] = kSpeedOfLight / lambda;
    // T = 1 / f taken as λ / c, so that a frequency too large to hold does
    // not turn the period into a false zero.
    s.results[period] = lambda / kSpeedOfLight;
    return s;
}

Solved wave_velocity_on_string(std::size_t, const Values& x) {
    using namespace string_wave;
    double mu = x[density];
    int boxes = 0;
    if (mu == 0.0) {
        // The density comes from the string's mass over its length.
        if (x[length] == 0.0) ++boxes;
        else mu = x[mass] / x[length];
    }
    if (mu == 0.0) return divide_by_zero(boxes + 1);
    if (auto refused = first_negative({{x[tension], kNegativeTension},
                                       {x[density], topics::kNegativeDensity},
                                       {x[length], topics::kNegativeLength},
                                       {x[mass], topics::kNegativeMass}}))
        return *refused;
    // The roots are taken apart so that a huge tension over a tiny density
    // does not overflow on the way to a speed that fits, and the travel time
    // L / v is taken the same way round, so that a speed too large to hold
    // does not turn it into a false zero.
    const double root_tension = std::sqrt(x[tension]), root_density = std::sqrt(mu);
    Solved s;
    s.results[velocity] = root_tension / root_density;
    s.results[string_mass] = x[length] * mu;
    s.results[linear_density] = mu;
    // A string without tension carries no pulse: there is no travel time.
    if (root_tension == 0.0) s.by_zero |= 1u << travel_time;
    else s.results[travel_time] = x[length] * root_density / root_tension;
    return s;
}

Solved uniform_circular_motion(std::size_t, const Values& x) {
    using namespace circular;
    const double v = x[velocity], r = x[radius];
    if (r == 0.0) return divide_by_zero();
    if (auto refused = first_negative({{r, topics::kNegativeRadius}})) return *refused;
    return answer((topics::Wide(v) * v / r).value());
}

}  // namespace physics_level1
