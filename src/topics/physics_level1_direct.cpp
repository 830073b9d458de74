// Physics - Level 1, the three solvers that go straight from their inputs
// to their results: wave numbers, wave velocity along a string and uniform
// circular motion.
#include <cmath>

#include "common/program_values.h"
#include "solver/result_line.h"
#include "solver/save_dialogue.h"
#include "solver/solver.h"
#include "topics/physics_level1_info.h"
#include "topics/physics_level1_solvers.h"
#include "topics/solver_lines.h"
#include "winkit/message.h"
#include "winkit/screen.h"

namespace {

int text() { return colours().menu_text; }
int boxed() { return colours().menu_box; }

constexpr double kTwoPi = 6.28318530718;
constexpr double kSpeedOfLight = 299792458.0;  // m/s

// The wave-speed formula has no real answer for these, and a negative length
// or mass would give a misleading travel time or mass.
constexpr std::string_view kNegativeStringValues = "Tension, density and length can not be negative.";
constexpr std::string_view kNegativeRadius = "The radius of the arc must be greater than zero.";

}  // namespace

// k = 2π / λ, f = c / λ, T = 1 / f
void wave_numbers() {
    const Solver s{"Traveling Waves", wave_numbers_info(), 6};
    do {
        double wavelength = 0.0;
        s.begin_pass();
        put_text_centred(5, boxed(), "█ Traveling Sinusoidal Waves █");
        if (!s.ask(8, 5, "Enter wavelength (meters) :", " meters", wavelength)) return;
        if (wavelength == 0.0) {
            report_divide_by_zero();
        } else {
            const double frequency = kSpeedOfLight / wavelength;
            show_result(10, 5, boxed(), "Wave Number             1/lambda =", 1.0 / wavelength, " m^-1");
            show_result(11, 5, boxed(), "Angular Wave Number   2*π/lambda =", kTwoPi / wavelength, " radian/meter");
            show_result(12, 5, boxed(), "Frequency               c/lambda =", frequency, " cycles/sec");
            show_result(13, 5, boxed(), "Period                  lambda/f =", 1.0 / frequency, " seconds");
        }
    } while (s.another(boxed()));
}

// v = √(tension / μ), μ = mass / length, t = length / v
void wave_velocity_on_string() {
    const Solver s{"Wave Velocity", wave_velocity_info(), 3};
    do {
        double tension = 0.0, density = 0.0, length = 0.0, mass = 0.0;
        s.begin_pass();
        put_text_centred(6, text(), "█ Wave velocity along a string █");
        if (!s.ask(8, 5, "Enter String Tension (newtons)       :", " Newtons", tension)) return;
        write_heading(10, 5, "(Enter 0 if you wish to calculate the linear Density)");
        if (!s.ask(9, 5, "Enter linear density         (kg/m)  :", " kg/m", density)) return;
        clear_region(10, 5, 10, 70);
        if (!s.ask(10, 5, "Enter length of string (meters)      :", " meters", length)) return;
        if (density == 0.0) {
            if (!s.ask(11, 5, "Enter mass of string   (kg)          :", " kg", mass)) return;
            if (length == 0.0) report_divide_by_zero();
            else density = mass / length;
        }
        if (density == 0.0) {
            report_divide_by_zero();
        } else if (tension < 0.0 || density < 0.0 || length < 0.0) {
            write_error_line(14, 5, kNegativeStringValues);
        } else {
            mass = length * density;
            // The roots are taken apart so that a huge tension over a tiny
            // density does not overflow on the way to a speed that fits, and
            // the travel time L / v is taken the same way round, so that a
            // speed too large to hold does not turn it into a false zero.
            const double root_tension = std::sqrt(tension), root_density = std::sqrt(density);
            const double velocity = root_tension / root_density;
            show_result(14, 5, text(), "Wave Velocity         =", velocity, " m/s");
            show_result(15, 5, text(), "Mass of string        =", mass, " kg");
            show_result(17, 5, text(), "Linear Density        =", density, " kg/m");
            // A string without tension carries no pulse: there is no travel time.
            if (velocity == 0.0) report_divide_by_zero();
            else show_result(16, 5, text(), "Travel time of pulse  =", length * root_density / root_tension, " sec");
        }
    } while (s.another(boxed()));
}

// a = v² / r
void uniform_circular_motion() {
    const Solver s{"Uniform Circular Motion", circular_motion_info(), 5};
    for (;;) {
        double velocity = 0.0, radius = 0.0, acceleration = 0.0;
        s.begin_pass();
        put_text_centred(5, boxed(), "█ Uniform Circular Motion █");
        if (!s.ask(8, 5, "Enter velocity  (m/s)       :", " m/s", velocity)) return;
        show_notice("", text(), false);
        if (!s.ask_or_leave(9, 5, "Enter radius of arc (meters):", " m", radius)) return;
        if (velocity != 0.0 && radius > 0.0) acceleration = velocity * velocity / radius;
        if (radius == 0.0) report_divide_by_zero();
        else if (radius < 0.0) write_error_line(14, 5, kNegativeRadius);
        else show_result(14, 5, text(), "Acceleration   :", acceleration, " m/s²");
        if (s.offer_save(acceleration)) return;
    }
}
