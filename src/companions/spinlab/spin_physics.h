// The physics the two demonstrations show.
//
// A figure turning freely (no torque from outside) keeps its angular
// momentum L = I·w: pulling masses in lowers I, so w rises, I1·w1 = I2·w2.
// Its kinetic energy K = L²/(2I) rises as it does: the arms do work.
//
// A spinning gyroscope held at one end of its axle precesses: gravity's
// torque m·g·r turns L sideways, at the rate W = m·g·r / (I·w), valid while
// the spin is much faster than the precession.
#pragma once

inline constexpr double kStandardGravity = 9.80665;  // m/s²
inline constexpr double kPi = 3.141592653589793;

struct SpinningFigure {
    double body_inertia;  // kg·m², the body without the arms' masses
    double mass;          // kg, at the end of each of the two arms
    double radius;        // m, from the axis to each mass
};

double moment_of_inertia(const SpinningFigure& f);  // I0 + 2·m·r²

struct Gyroscope {
    double disc_mass;    // kg
    double disc_radius;  // m
    double arm;          // m, from the pivot to the disc's centre
    double spin_rpm;     // revolutions a minute
};

double disc_inertia(const Gyroscope& g);     // ½·m·R², a solid disc about its axle
double spin_rate(const Gyroscope& g);        // rad/s
double gravity_torque(const Gyroscope& g);   // m·g·r, N·m
double precession_rate(const Gyroscope& g);  // rad/s

double revolutions_per_minute(double radians_per_second);
