#include "topics/physics_level2_formulas.h"

#include <algorithm>
#include <cmath>

#include "topics/degrees.h"
#include "topics/magnitudes.h"
#include "topics/quadratic_roots.h"
#include "topics/wide.h"

namespace physics_level2 {

using solver::answer;
using solver::divide_by_zero;
using solver::error_line;
using topics::first_negative;
using topics::kNegativeDistance;
using topics::kNegativeMass;
using topics::Wide;

namespace {

// Slot number to mask for by_zero and left_out, so one result can be flagged while its neighbour
// keeps its value: slot 1 gives 2.
constexpr unsigned bit(std::size_t slot) { return 1u << slot; }

// The time at which x = Vo t + ½ a t² is reached: the two roots of
// ½ a t² + Vo t - x = 0.
Solved time_to_displacement(const Values& x) {
    using namespace kinematics2;
    const double a = 0.5 * x[acceleration];
    if (a == 0.0) return divide_by_zero();  // an acceleration too small to halve
    Solved s;
    double first = 0.0, second = 0.0;
    // The displacement moves to the other side, hence its minus sign. With x = -19.6, Vo = 0 and a
    // = -9.8 the call solves -4.9 t² + 19.6 = 0, whose roots are -2 and 2.
    if (quadratic_roots(a, x[initial_velocity], -x[displacement], first, second) == quadratic::complex) {
        s.results[time_roots::complex] = 1.0;
        second = std::fabs(second);  // the pair is real part ± this times i
    } else {
        // A time before the start is not when the body gets there.
        const double earliest = std::min(first, second), latest = std::max(first, second);
        // Roots -2 and 2 offer 2, roots 1 and 3 offer 1, and two negative roots offer 0. Both
        // roots are still stored below, unsorted.
        s.results[time_roots::offered] = earliest >= 0.0 ? earliest : latest >= 0.0 ? latest : 0.0;
    }
    s.results[time_roots::first] = first;
    s.results[time_roots::second] = second;
    return s;
}

}  // namespace

// The unknown's own slot is read with the others but takes no part in its formula. Going from 0 to
// -19.6 m/s at -9.8 m/s² gives t = 2 s.
Solved kinematics_velocity(std::size_t unknown, const Values& x) {
    using namespace kinematics1;
    const double vf = x[final_velocity], vo = x[initial_velocity], a = x[acceleration], t = x[time];
    switch (unknown) {
    case final_velocity: return answer(t * a + vo);
    case initial_velocity: return answer(vf - a * t);
    case acceleration: return t == 0.0 ? divide_by_zero() : answer((vf - vo) / t);
    default: return a == 0.0 ? divide_by_zero() : answer((vf - vo) / a);
    }
}

Solved kinematics_displacement(std::size_t unknown, const Values& x) {
    using namespace kinematics2;
    const double d = x[displacement], vo = x[initial_velocity], a = x[acceleration], t = x[time];
    switch (unknown) {
    // Factored so that no t² of a long or a short time overflows or
    // underflows on the way.
    case displacement: return answer((0.5 * a * t + vo) * t);
    case initial_velocity: return t == 0.0 ? divide_by_zero() : answer(d / t - 0.5 * t * a);
    case acceleration: return t == 0.0 ? divide_by_zero() : answer((d / t - vo) * 2.0 / t);
    default: return time_to_displacement(x);
    }
}

Solved projectile_range(std::size_t, const Values& x) {
    using namespace projectile;
    const double v = x[velocity], g = x[gravity], degrees = x[angle];
    if (g == 0.0) return divide_by_zero();
    if (degrees == 0.0 && v == 0.0) return answer(0.0);
    return answer(topics::sin_degrees(2.0 * degrees) / g * v * v);
}

Solved drag_force(std::size_t, const Values& x) {
    using namespace drag;
    // The area typed is made positive, and the density is one of the menu's.
    const Wide v = x[velocity];
    return answer((v * v * 0.5 * x[coefficient] * x[density] * x[area]).value());
}

// Zero is refused and exactly 1.0 accepted. NaN fails both comparisons, so it is refused too.
// drag_force does not repeat this test.
bool drag_coefficient_accepted(double c) { return c > 0.0 && c <= 1.0; }

// A source at the speed of sound, toward the detector or away from it, makes
// that line's denominator zero: its waves pile up into a shock front.
Solved doppler_shift(std::size_t, const Values& x) {
    using namespace doppler;
    const double vd = x[detector_speed], vs = x[source_speed], f = x[frequency];
    Solved s;
    const double toward = kSpeedOfSound - vs, away = kSpeedOfSound + vs;
    // The two lines are flagged separately because one can fail alone: with vs = 343, vd = 0 and f
    // = 440 the approaching line has no value, while the receding one is 343 / 686 * 440 = 220 Hz.
    if (toward == 0.0) s.by_zero |= bit(moving_toward);
    else s.results[moving_toward] = (kSpeedOfSound + vd) / toward * f;
    if (away == 0.0) s.by_zero |= bit(moving_away);
    else s.results[moving_away] = (kSpeedOfSound - vd) / away * f;
    return s;
}

Solved mechanical_energy(std::size_t, const Values& x) {
    using namespace mechanical;
    if (auto refused = first_negative({{x[mass], kNegativeMass}})) return *refused;
    const Wide v = x[velocity], m = x[mass];
    return answer((v * v * 0.5 * m).value() + (m * x[height] * x[gravity]).value());
}

Solved kinetic_energy(std::size_t unknown, const Values& x) {
    using namespace kinetic;
    const Wide k = x[energy], m = x[mass], v = x[velocity];
    if (auto refused = first_negative({{x[mass], kNegativeMass}, {x[energy], topics::kNegativeKineticEnergy}}))
        return *refused;
    switch (unknown) {
    case energy: return answer((v * v * 0.5 * m).value());
    case mass: return x[velocity] == 0.0 ? divide_by_zero() : answer((k * 2.0 / (v * v)).value());
    default: return x[mass] == 0.0 ? divide_by_zero() : answer(sqrt(k * 2.0 / m).value());
    }
}

Solved angular_frequency(std::size_t unknown, const Values& x) {
    using namespace oscillator;
    double w = x[frequency], k = x[spring_constant], m = x[mass];
    if (auto refused = first_negative({{k, topics::kNegativeSpringConstant}, {m, kNegativeMass}})) return *refused;
    switch (unknown) {
    case frequency:
        if (m == 0.0) return divide_by_zero();
        w = sqrt(Wide(k) / m).value();
        break;
    case spring_constant: k = (Wide(m) * w * w).value(); break;
    default:
        if (w == 0.0) return divide_by_zero();
        m = (Wide(k) / (Wide(w) * w)).value();
        break;
    }
    Solved s;
    s.results[solved] = unknown == frequency ? w : unknown == spring_constant ? k : m;
    // Without a spring or a mass there is nothing that swings.
    if (k == 0.0 || m == 0.0) s.left_out |= bit(period);
    else s.results[period] = (sqrt(Wide(m) / k) * kTwoPi).value();
    return s;
}

Solved spring_work(std::size_t, const Values& x) {
    using namespace spring;
    const double k = x[spring_constant], xi = x[initial_location], xf = x[final_location];
    return answer((topics::difference_of_squares(xi, xf) * 0.5 * k).value());
}

Solved work_to_accelerate(std::size_t, const Values& x) {
    using namespace particle_work;
    if (auto refused = first_negative({{x[mass], kNegativeMass}})) return *refused;
    const Wide work = topics::difference_of_squares(x[final_velocity], x[initial_velocity]) * 0.5 * x[mass];
    Solved s;
    s.results[joules] = work.value();
    s.results[mev] = (work * kJoulesToMev).value();
    return s;
}

Solved potential_energy(std::size_t, const Values& x) {
    using namespace potential;
    if (auto refused = first_negative({{x[mass], kNegativeMass}})) return *refused;
    return answer((Wide(x[mass]) * x[gravity] * x[height]).value());
}

Solved gravitational_force(std::size_t, const Values& x) {
    using namespace gravitation;
    const double r = x[distance];
    if (auto refused = first_negative({{x[mass1], kNegativeMass}, {x[mass2], kNegativeMass}, {r, kNegativeDistance}}))
        return *refused;
    if (r == 0.0) return divide_by_zero();
    return answer((Wide(kGravitationalConstant) * x[mass1] * x[mass2] / (Wide(r) * r)).value());
}

// Nothing is divided here: whoever takes mx / total must deal with a total of zero. Masses 1 at x
// = 0 and 3 at x = 4 leave total 4 and mx 12, so the centre is at 3.
void MassSums::add(double m, double x, double y) {
    total += m;
    mx += m * x;
    my += m * y;
}

Solved centre_of_mass(std::size_t, const Values& x) {
    using namespace centre;
    MassSums sums;
    for (std::size_t p = 0; p < kParticles; ++p)
        sums.add(x[slot(p, mass)], x[slot(p, x_distance)], x[slot(p, y_distance)]);
    if (!(sums.total > 0.0)) return error_line(kMassTotalNotPositive);
    return solver::answers({sums.centre_x(), sums.centre_y(), sums.total, sums.mx, sums.my});
}

}  // namespace physics_level2
