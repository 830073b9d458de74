// The formulas of Physics - Level 2, as plain functions from the values
// entered to the results; the slots name where each value stands.
#pragma once
#include <string_view>

#include "solver/description.h"
#include "topics/constants.h"

namespace physics_level2 {

using solver::Solved;
using solver::Values;
using topics::kDegreesToRadians;
using topics::kTwoPi;

// Choose the unknown: each quantity's slot is its place in the variable menu.
namespace kinematics1 { enum : std::size_t { final_velocity, initial_velocity, acceleration, time }; }
namespace kinematics2 { enum : std::size_t { displacement, initial_velocity, acceleration, time }; }
// Vf = Vo + a t
Solved kinematics_velocity(std::size_t unknown, const Values& x);
// x = Vo t + ½ a t²; the time comes from a quadratic, with two roots
Solved kinematics_displacement(std::size_t unknown, const Values& x);

// The results of the time solution of x = Vo t + ½ a t².
namespace time_roots {
enum : std::size_t {
    offered,  // the earliest time not before the start, 0 when there is none
    first,    // the two real roots, or the real part ...
    second,   // ... and the imaginary part's size of the complex pair
    complex,  // 1 when the roots are complex
};
}

namespace projectile { enum : std::size_t { velocity, gravity, angle }; }
// R = v² sin(2θ) / g, for a landing at the launch height
Solved projectile_range(std::size_t, const Values& x);

namespace drag { enum : std::size_t { velocity, density, area, coefficient }; }
// D = ½ C ρ A V²
Solved drag_force(std::size_t, const Values& x);
// The drag coefficients the solver takes: 0 < C <= 1.0.
bool drag_coefficient_accepted(double c);

namespace doppler {
enum : std::size_t { detector_speed, source_speed, frequency };  // entered
enum : std::size_t { moving_away, moving_toward };               // results
}
// f' = f (c ± vd) / (c ∓ vs), c the speed of sound
Solved doppler_shift(std::size_t, const Values& x);

namespace mechanical { enum : std::size_t { mass, gravity, height, velocity }; }
// E = m g h + ½ m v²
Solved mechanical_energy(std::size_t, const Values& x);

namespace kinetic { enum : std::size_t { energy, mass, velocity }; }
// K = ½ m v²
Solved kinetic_energy(std::size_t unknown, const Values& x);

namespace oscillator {
enum : std::size_t { frequency, spring_constant, mass };  // entered
enum : std::size_t { solved, period };                            // results
}
// w = √(k / m), and the period T = 2π √(m / k)
Solved angular_frequency(std::size_t unknown, const Values& x);

namespace spring { enum : std::size_t { initial_location, final_location, spring_constant }; }
// W = ½ k Xi² - ½ k Xf²
Solved spring_work(std::size_t, const Values& x);

namespace particle_work {
enum : std::size_t { initial_velocity, final_velocity, mass };  // entered
enum : std::size_t { joules, mev };                             // results
}
// W = ½ m Vf² - ½ m Vi²: the work that brings the particle to its final speed
Solved work_to_accelerate(std::size_t, const Values& x);

namespace potential { enum : std::size_t { mass, gravity, height }; }
// U = m g h
Solved potential_energy(std::size_t, const Values& x);

namespace gravitation { enum : std::size_t { mass1, mass2, distance }; }
// Fg = G m1 m2 / r²
Solved gravitational_force(std::size_t, const Values& x);

// The centre of mass of particles in a plane, summed one particle at a time.
struct MassSums {
    double total = 0.0;  // kg
    double mx = 0.0;     // Σ m·x, kg·m
    double my = 0.0;     // Σ m·y, kg·m
    void add(double m, double x, double y);
    double centre_x() const { return mx / total; }  // m; only when total > 0
    double centre_y() const { return my / total; }
};
inline constexpr std::string_view kMassTotalNotPositive = "Error - The mass total is zero !";

// The centre of mass of a fixed number of particles given at once, each by
// its mass and its two distances; a particle not there has mass 0.
namespace centre {
inline constexpr std::size_t kParticles = 3;
enum : std::size_t { mass, x_distance, y_distance, per_particle };  // entered, of each particle in turn
constexpr std::size_t slot(std::size_t particle, std::size_t value) { return particle * per_particle + value; }
enum : std::size_t { centre_x, centre_y, total_mass, sum_mx, sum_my };  // results
}
Solved centre_of_mass(std::size_t, const Values& x);

// The constants, as the formula list shows them.
inline constexpr double kSpeedOfSound = 343.0;                  // m/s
inline constexpr double kKinematicsAcceleration = -9.8;         // m/s², gravity pointing down
inline constexpr double kGravity = 9.8;                         // m/s², its size
inline constexpr double kGravitationalConstant = 6.67e-11;      // N·m²/kg²
inline constexpr double kJoulesToMev = 6242197253433.209;

}  // namespace physics_level2
