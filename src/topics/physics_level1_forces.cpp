// Physics - Level 1, the three solvers with a choice of unknown:
// Newton's second law, simple momentum and Hooke's law.
#include <span>

#include "common/program_values.h"
#include "solver/result_line.h"
#include "solver/save_dialogue.h"
#include "solver/solver.h"
#include "topics/physics_level1_info.h"
#include "topics/physics_level1_solvers.h"
#include "topics/solver_lines.h"

namespace {

int text() { return colours().menu_text; }
int boxed() { return colours().menu_box; }

constexpr double kDefaultAcceleration = -9.8;  // gravity, pointing down

constexpr std::string_view kNewtonVariables[] = {"Force", "Mass", "Acceleration", "Exit to previous menu"};
constexpr SolveFor kNewtonCaptions[] = {
    {"SOLVE FOR FORCE", 49}, {"SOLVE FOR MASS", 47}, {"SOLVE FOR ACCELERATION", 48}};

constexpr std::string_view kMomentumVariables[] = {"Momentum", "Mass", "Velocity", "Exit Selection"};
constexpr SolveFor kMomentumCaptions[] = {
    {"SOLVE FOR MOMENTUM", 49}, {"SOLVE FOR MASS", 52}, {"SOLVE FOR VELOCITY", 49}};

constexpr std::string_view kHookeVariables[] = {"Force", "Spring Constant", "Distance", "Exit to previous menu"};
constexpr SolveFor kHookeCaptions[] = {
    {"SOLVE FOR FORCE", 50}, {"SOLVE FOR SPRING CONSTANT", 47}, {"SOLVE FOR DISTANCE", 49}};

const SolveFor& caption_for(std::span<const SolveFor> captions, int unknown) {
    return captions[static_cast<std::size_t>(unknown - 1)];
}

}  // namespace

// F = m a
void newtons_second_law() {
    const Solver s{"Newtons Second Law", newton_info(), 6};
    enum { kForce = 1, kMass, kAcceleration };  // the variable menu's items
    int variable = 1;
    for (;;) {
        double force = 0.0, mass = 0.0, acceleration = 0.0;
        s.begin_pass();
        write_heading(5, 10, "Newtons Second Law -> F = ma");
        write_heading(6, 10, "Force = Mass times Acceleration");
        const int unknown = s.choose(5, 49, "Variable to Solve", kNewtonVariables, variable);
        if (unknown == 0) return;
        show_solve_for(5, 21, 6, caption_for(kNewtonCaptions, unknown));
        if (unknown != kMass && !s.ask(10, 10, "Enter Mass    (Kilograms):", " kg", mass)) return;
        if (unknown != kAcceleration &&
            !s.ask_with_default(11, 10, "Enter acceleration (9.8) :", 37, kDefaultAcceleration, "-9.8 m/s²", " m/s²",
                                acceleration))
            return;
        if (unknown != kForce && !s.ask(12, 10, "Enter Force   (Newtons)  :", " N", force)) return;

        double solved = 0.0;
        if (unknown == kForce) {
            solved = force = acceleration * mass;
            show_result(14, 10, text(), "Force        :", force, " Newtons");
        } else if (unknown == kAcceleration) {
            if (mass == 0.0) {
                report_divide_by_zero();
            } else {
                solved = acceleration = force / mass;
                show_result(14, 10, text(), "Acceleration :", acceleration, " m/s²");
            }
        } else if (acceleration == 0.0) {
            report_divide_by_zero();
        } else {
            solved = mass = force / acceleration;
            show_result(17, 10, text(), "Mass         :", mass, " kg");
        }
        if (s.offer_save(solved)) return;
    }
}

// p = m v
void simple_momentum() {
    const Solver s{"Momentum", momentum_info(), 6};
    enum { kMomentum = 1, kMass, kVelocity };
    int variable = 1;
    for (;;) {
        double momentum = 0.0, mass = 0.0, velocity = 0.0;
        s.begin_pass();
        write_heading(5, 10, "Simple Momentum   --> P = mv");
        const int unknown = s.choose(5, 49, "Select", kMomentumVariables, variable);
        if (unknown == 0) return;
        show_solve_for(5, 10, 6, caption_for(kMomentumCaptions, unknown));
        if (unknown != kMass && !s.ask_or_leave(10, 10, "Enter Mass    (Kilograms) :", " kg", mass)) return;
        if (unknown != kVelocity && !s.ask_or_leave(11, 10, "Enter velocity      (m/s) :", " m/s", velocity)) return;
        if (unknown != kMomentum && !s.ask_or_leave(12, 10, "Enter momentum (kg · m/s) :", " kg·m/s", momentum))
            return;

        double solved = 0.0;
        if (unknown == kMomentum) {
            solved = momentum = velocity * mass;
            show_result(14, 10, text(), "Momentum         :", momentum, " Kg · m/s");
        } else if (unknown == kVelocity) {
            if (mass == 0.0) {
                report_divide_by_zero();
            } else {
                solved = velocity = momentum / mass;
                show_result(14, 10, text(), "Velocity         :", velocity, " m/s");
            }
        } else if (velocity == 0.0) {
            report_divide_by_zero();
        } else {
            solved = mass = momentum / velocity;
            show_result(17, 10, text(), "Mass             :", mass, " kg");
        }
        if (s.offer_save(solved)) return;
    }
}

// F = -k x
void hookes_law() {
    const Solver s{"Hooke's Law", hooke_info(), 6};
    enum { kForce = 1, kSpringConstant, kDistance };
    int variable = 1;
    for (;;) {
        double force = 0.0, spring_constant = 0.0, distance = 0.0;
        s.begin_pass();
        write_heading(5, 10, "This function solves Hooke's Law :");
        write_heading(6, 10, "F = -kx");
        const int unknown = s.choose(6, 49, "Variable to Solve", kHookeVariables, variable);
        if (unknown == 0) return;
        show_solve_for(6, 10, 5, caption_for(kHookeCaptions, unknown));
        if (unknown != kForce && !s.ask(9, 10, "Enter Force         (Newtons)    :", " N", force)) return;
        if (unknown != kSpringConstant &&
            !s.ask(10, 10, "Spring Constant         (N/m)    :", " N/m", spring_constant))
            return;
        if (unknown != kDistance && !s.ask(11, 10, "Enter Distance        (meters)   :", " m", distance)) return;

        double solved = 0.0;
        if (unknown == kForce) {
            solved = force = -(distance * spring_constant);
            show_result(14, 10, boxed(), "Force            :", force, " Newtons");
        } else if (unknown == kSpringConstant) {
            if (distance == 0.0) {
                report_divide_by_zero();
            } else {
                solved = spring_constant = -(force / distance);
                show_result(14, 10, text(), "Spring Constant  :", spring_constant, " N/m");
            }
        } else if (spring_constant == 0.0) {
            report_divide_by_zero();
        } else {
            solved = distance = -(force / spring_constant);
            show_result(14, 10, text(), "Distance         :", distance, " meters");
        }
        if (s.offer_save(solved)) return;
    }
}
