/*
 * Plain formulas without state, in SI units except for the spin, which is held in rev/min and
 * converted by spin_rate.
 */
#include "companions/spinlab/spin_physics.h"

double moment_of_inertia(const SpinningFigure& f) { return f.body_inertia + 2.0 * f.mass * f.radius * f.radius; }

double disc_inertia(const Gyroscope& g) { return 0.5 * g.disc_mass * g.disc_radius * g.disc_radius; }

double spin_rate(const Gyroscope& g) { return g.spin_rpm * 2.0 * kPi / 60.0; }

double gravity_torque(const Gyroscope& g) { return g.disc_mass * kStandardGravity * g.arm; }

// Needs a non-zero spin, disc mass and disc radius, since their product is the divisor.
double precession_rate(const Gyroscope& g) { return gravity_torque(g) / (disc_inertia(g) * spin_rate(g)); }

double revolutions_per_minute(double radians_per_second) { return radians_per_second * 60.0 / (2.0 * kPi); }
