// The information screens of Physics - Level 2: what each formula means and
// when it holds, for a student meeting it for the first time.
#include "topics/physics_level2_info.h"

namespace {

// Holds the explanatory text as constant arrays of rows, one array per formula, and hands each out
// through a small function that converts it to a TextBlock. Every array finishes with the row
// "end", which a new screen should keep. The wording describes sign conventions and special cases
// that the formulas implement, so a change in either has to be carried over to the other.
constexpr std::string_view kKinematicsVelocityInfo[] = {
    "MOTION WITH CONSTANT ACCELERATION - This function is one of",
    "two that solve the motion of a body whose acceleration does",
    "not change (da/dt = 0).  It relates the velocity to the time:",
    "",
    "The equation used is: Vf = Vo + a*t",
    "Where Vf = Final Velocity, Vo = Initial Velocity, a=acceleration",
    "      t = time.",
    "",
    "Use it for problems in which the distance travelled is not",
    "known or not wanted: enter three of the four values and it",
    "solves for the fourth.  It is the one-dimensional form of the",
    "vector equation Vf = Vo + a*t; along one line a sign gives the",
    "direction, so gravity pointing down is -9.8 m/s².",
    "end",
};

// The promise about both roots and the saved time mirrors time_to_displacement: roots of -2 s and
// 2 s are both shown and 2 s is offered.
constexpr std::string_view kKinematicsDisplacementInfo[] = {
    "MOTION WITH CONSTANT ACCELERATION - This function the second of 2",
    "for a body whose acceleration does not change (da/dt = 0).  It",
    "relates the distance travelled to the time:",
    "",
    "The equation used is: xf-xi = Vo*t + .5*a*t^2",
    "Where Vo = Initial Velocity, a=acceleration, t = time",
    "      and xf-xi = delta x = distance traveled",
    "",
    "Use it to solve for the distance when the final velocity is not",
    "known.  Solved for the time it shows both roots: a negative one",
    "lies before the start, complex ones mean the body never gets",
    "there; the earliest time from the start on is offered for saving.",
    "It is the one-dimensional form of a vector equation.",
    "end",
};

// Gravity is positive here, unlike the -9.8 of the velocity screen: projectile_range divides by
// it, so -9.8 would turn a range of 10.2 m into -10.2 m. The 45 degrees come from sin(2Θ), which
// reaches 1 there; 30 and 60 degrees give equal ranges.
constexpr std::string_view kProjectileInfo[] = {
    "PROJECTILE MOTION - HORIZONTAL RANGE - This function calculates",
    "how far a projectile travels before it comes back down to the",
    "height it was launched from:",
    "",
    "The equation used is: R = Vo²*sin(2Θ)/a",
    "Where Vo = Initial Velocity, a=acceleration, Θ = launch angle",
    "      and R = distance traveled",
    "",
    "The range is greatest at 45 degrees.  The density of the air is",
    "ignored (motion in a vacuum), but the drag of the air grows with",
    "the velocity, so a fast projectile falls well short of this",
    "range.  The Drag Force function of this menu gives that force.",
    "Gravity is entered as its size: 9.8 m/s² near the earth.",
    "end",
};

// The 343 is typed into the text, separate from kSpeedOfSound, so both must change together.
// Positive speeds matter because the formulas carry the direction: negating both swaps the two
// lines. For f = 440, vd = 0 and vs = 34.3 they give about 488.9 Hz approaching and 400 Hz
// receding.
constexpr std::string_view kDopplerInfo[] = {
    "DOPLER SHIFT- The pitch of a sound changes when its source or",
    "the detector (the listener) moves through the air.  Sound moves",
    "through still air at 343 m/s (air at 20°C), the speed used here.",
    "",
    "   moving toward:  f' = f*(343 + vd)/(343 - vs)",
    "   moving away:    f' = f*(343 - vd)/(343 + vs)",
    "",
    "f is the frequency of the source in Hz, vd the speed of the",
    "detector and vs the speed of the source, in m/s.  Enter both",
    "speeds as positive numbers, and 0 for one that is at rest.",
    "Moving away from each other the detector hears a lower frequency",
    "than the source sends, moving toward each other a higher one.",
    "The formulas hold for speeds below the speed of sound.  A source",
    "at 343 m/s keeps up with its own waves: they pile up into a",
    "shock wave, and the formula divides by zero.",
    "end",
};

}  // namespace

// The arrays have static storage, so the block returned here and by the functions below stays
// usable for the whole run, even if it only refers to the rows.
TextBlock kinematics_velocity_info() { return kKinematicsVelocityInfo; }
TextBlock kinematics_displacement_info() { return kKinematicsDisplacementInfo; }
TextBlock projectile_info() { return kProjectileInfo; }
TextBlock doppler_info() { return kDopplerInfo; }
