// The information screens of Physics - Level 1: what each formula means,
// for a student meeting it for the first time.
#include "topics/physics_level1_info.h"

namespace {

// Holds the text of the six Level 1 information screens and hands each out as a TextBlock. The
// strings sit in constant arrays, one entry per line of text, with an empty entry for a blank line
// and "end" as the last entry of each array. The accessors at the bottom convert an array to a
// TextBlock, and the solvers pass the result to their Solver, as solve_product_law does through
// the info pointer of its law. Nothing is computed here, so a change to a solver's default, units
// or signs has to be carried into this text by hand.
constexpr std::string_view kNewtonInfo[] = {
    "NEWTONS SECOND LAW is really a vector equation ΣF = ma",
    "where ΣF is the sum of all the forces acting on a body, m is",
    "its mass and a is its acceleration.  Force and acceleration",
    "are vectors and point the same way: the net force on a body",
    "sets the direction in which its velocity changes.",
    "This solver uses the one-dimensional form F = m*a, in which",
    "all forces act along one line and a sign gives direction.",
    "Force is in Newtons (kg*m/s²), mass in kilograms and the",
    "acceleration in m/s².  The default acceleration, -9.8 m/s²,",
    "is the acceleration of gravity near the earth's surface,",
    "taken as negative because it points down.",
    "The law holds for speeds far below the speed of light; near",
    "it, the relativistic form of momentum must be used instead.",
    "end",
};

// The solver works on the one-dimensional p = m*v, so direction is carried by the sign alone: 4 kg
// at -3 m/s gives -12 kg·m/s. The vector sum described here is background and is not something the
// solver adds up.
constexpr std::string_view kMomentumInfo[] = {
    "MOMENTUM is a very powerful concept in physics. Conservation",
    "of momentum lets us analyse collisions and explosions without",
    "knowing the forces involved.  A body's momentum is given by the",
    "equation of: p = m*v where m = mass and v = velocity.  Similar",
    "to velocity, momentum is a vector, so for a system of bodies it",
    "should be written as Σp = m*v where v is a vector and Σp is",
    "the total momentum, m the total mass and v the velocity of the",
    "centre of mass.  In a collision the bodies push on each other",
    "with equal and opposite forces, so with no outside force the",
    "total momentum after the collision equals the total before it,",
    "whether the bodies bounce apart or stick together.  Momentum",
    "is measured in kg·m/s.",
    "end",
};

// The minus sign explained here is the law's negated flag in the solver. With k = 200 N/m and x =
// 0.1 m the force comes out as -20 N, and solving for k from a force and a distance of the same
// sign gives a negative constant.
constexpr std::string_view kHookeInfo[] = {
    "HOOKE'S LAW is a good approximation for springs and many",
    "other related physical systems.  The formula F = -k*x",
    "gives the restoring force F of a spring stretched or pressed",
    "a distance x from its rest length.  The minus sign shows that",
    "the force always pushes back toward the rest position.  The",
    "spring constant k, in N/m, measures the stiffness: a stiffer",
    "spring has a larger k and needs more force for the same",
    "stretch.  The law holds only for small distances, below the",
    "elastic limit; stretched further, a spring deforms for good.",
    "Force is in Newtons and the distance in meters.",
    "end",
};

// Upper-case K and lower-case k are different results: a wavelength of 2 m gives K = 0.5 per meter
// and k = 3.14159 radians per meter. The value of c quoted in the text must stay equal to
// kSpeedOfLight, which the solver uses for the frequency.
constexpr std::string_view kWaveNumbersInfo[] = {
    "All traveling waves are represented by the form k*x +- wt",
    "(its phase), where k is the angular wave number and w is the",
    "angular frequency.  A simple sinusoidal wave is described",
    "in the equation Y(x,t) = Ym*sin(kx - wt). This wave is",
    "moving in the +x direction with the speed v = w/k; with",
    "kx + wt it would move in the -x direction.  The wave number",
    "K is the number of wavelengths in one meter of the",
    "wave pattern (K = 1/lamda).  The angular wave number is",
    "k = 2*π/lamda, in radians per meter.  This solver asks for",
    "the wavelength lamda in meters and gives both wave numbers,",
    "then the frequency f = c/lamda and the period T = 1/f of a",
    "wave moving at the speed of light, c = 299792458 m/s, as",
    "light and radio waves do.",
    "end",
};

constexpr std::string_view kWaveVelocityInfo[] = {
    "WAVE VELOCITY ON A STRING - Wave velocity is calcluated by taking",
    "the square root of the string tension divided by the linear",
    "density of the string:",
    "",
    "  v = √(Ft/u)",
    "",
    "Ft is the tension in Newtons, the force that keeps the string tight.",
    "u is the linear density in kg/m: the mass of the string divided",
    "by its length (u = m/L).  If you do not know u, enter 0 for it",
    "and the solver asks for the mass of the string and finds u from",
    "the mass and the length.",
    "The wave speed depends only on the string itself: a tighter string",
    "carries waves faster, a heavier one slower.  It does not depend on",
    "how the string is plucked, on the amplitude of the wave or on its",
    "frequency (for an ideal, perfectly flexible string).",
    "The solver also gives the time a pulse needs to travel the whole",
    "length of the string, t = L/v, and the mass of the string.",
    "Enter the tension and density as positive values.",
    "end",
};

// A speed of 10 m/s on a radius of 5 m gives 20 m/s². The speed is squared, so its sign does not
// matter, while the solver turns down a radius of zero or less.
constexpr std::string_view kCircularMotionInfo[] = {
    "UNIFORM CIRCULAR MOTION (UCM) - A particle that moves under",
    "UCM travels on a circle at a constant speed.  Its speed does",
    "not change, but the direction of its velocity changes all",
    "the time, so the particle is accelerating.  This centripetal",
    "acceleration always points to the center of the circle:",
    "",
    "a = v^2/r  where a = centripetal acceleration, v = velocity",
    "             and r = radius",
    "",
    "An earth satellite in a circular orbit is in UCM: gravity",
    "supplies the centripetal force, and the satellite keeps",
    "falling toward the earth while it moves around it.",
    "end",
};

}  // namespace

// The array has static storage, so its strings outlive the call and the block can be used for as
// long as the program runs.
TextBlock newton_info() { return kNewtonInfo; }
TextBlock momentum_info() { return kMomentumInfo; }
TextBlock hooke_info() { return kHookeInfo; }
TextBlock wave_numbers_info() { return kWaveNumbersInfo; }
TextBlock wave_velocity_info() { return kWaveVelocityInfo; }
TextBlock circular_motion_info() { return kCircularMotionInfo; }
