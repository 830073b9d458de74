// Physics - Level 2: the topic menu and its solvers, each a description over
// the formulas of physics_level2_formulas.h.
#include "topics/physics_level2.h"

#include <string>

#include "common/number_format.h"
#include "solver/result_line.h"
#include "topics/physics_level2_flows.h"
#include "topics/physics_level2_formulas.h"
#include "topics/physics_level2_info.h"
#include "topics/rotational_inertia.h"
#include "topics/topic_menu.h"
#include "winkit/screen.h"

namespace physics_level2 {

using namespace solver;

namespace {

constexpr Colour kBoxColour = &ColourScheme::menu_box;
constexpr int kColumn = 10;

// The two kinematics equations: the same menu place, the same acceleration
// field, whose zero or empty value is gravity pointing down.
constexpr std::string_view kKinematicsSubject = "Motion with da/dt = 0";
constexpr Prompt kAccelerationPrompt{
    .row = 11, .col = kColumn, .text = "Enter acceleration (enter = 9.8) :", .unit = " m/s²",
    .given = DefaultField{45, kKinematicsAcceleration, "-9.8 m/s²", DefaultWhen::zero_or_empty_unexamined}};
constexpr Prompt kKinematicsTime{9, kColumn, "Enter time in seconds            :", " s"};
constexpr ResultLine kKinematicsAccelerationLine{14, kColumn, "Acceleration     :", " m/s²"};
constexpr ResultLine kKinematicsTimeLine{14, kColumn, "Time             :", " s"};
constexpr ResultLine kKinematicsInitialVelocityLine{17, kColumn, "Initial Velocity :", " m/s"};
constexpr Constant kKinematicsConstants[] = {{"Acceleration (default), gravity pointing down", kKinematicsAcceleration, "m/s²"}};

constexpr Heading kVelocityHeadings[] = {{6, kColumn, "Translational Physics - Equation #1"}};
constexpr std::string_view kVelocityItems[] = {"Final Velocity", "Initial Velocity", "Acceleration", "Time",
                                               "Exit to previous menu"};
constexpr VariableMenu kVelocityMenu{.row = 5, .col = 50, .title = "Variable to Solve", .items = kVelocityItems,
                                     .clear_bottom = 9, .clear_left = 50, .caption_row = 5};
constexpr Quantity kVelocityQuantities[] = {
    {{"SOLVE FOR FINAL VELOCITY", 49}, {12, kColumn, "Enter Final Velocity     (m/s)   :", " m/s"},
     {14, kColumn, "Final Velocity   :", " m/s"}},
    {{"SOLVE FOR INITIAL VELOCITY", 47}, {10, kColumn, "Enter Initial Velocity   (m/s)   :", " m/s"},
     kKinematicsInitialVelocityLine},
    {{"SOLVE FOR ACCELERATION", 48}, kAccelerationPrompt, kKinematicsAccelerationLine},
    {{"SOLVE FOR TIME", 50}, kKinematicsTime, kKinematicsTimeLine},
};

constexpr Description kKinematicsVelocity{
    .subject = kKinematicsSubject,
    .info = kinematics_velocity_info,
    .headings = kVelocityHeadings,
    .keys = PromptKeys::info_at_first,
    .menu = &kVelocityMenu,
    .quantities = kVelocityQuantities,
    .formula = kinematics_velocity,
    .constants = kKinematicsConstants,
};

// Both roots of the time solution, real or complex, with two decimals.
void show_time_solutions(const ResultLine& line, const Solved& s) {
    const ColourScheme& c = colours();
    const std::string first = fixed_decimals(s.results[time_roots::first], 2);
    const std::string second = fixed_decimals(s.results[time_roots::second], 2);
    if (s.results[time_roots::complex] != 0.0) {
        put_text(line.row, line.col, c.menu_box, std::string(line.label) + " are complex");
        put_text(line.row + 1, line.col, c.menu_text, "1)   " + first + " + " + second + "i");
        put_text(line.row + 2, line.col, c.menu_text, "2)   " + first + " - " + second + "i");
    } else {
        put_text(line.row, line.col, c.menu_box, line.label);
        put_text(line.row + 1, line.col, c.menu_text, "1)   " + first + " seconds");
        put_text(line.row + 2, line.col, c.menu_text, "2)   " + second + " seconds");
    }
}

constexpr Heading kDisplacementHeadings[] = {
    {6, kColumn, "Translational Physics - Equation #2"},
    {7, kColumn, "Formula :(X-X0) = Vot + 1/2at²"},
};
constexpr std::string_view kDisplacementItems[] = {"Displacement", "Initial Velocity", "Acceleration", "Time",
                                                   "Exit to previous menu"};
constexpr VariableMenu kDisplacementMenu{.row = 5, .col = 50, .title = "Variable to Solve",
                                         .items = kDisplacementItems, .clear_bottom = 12, .clear_left = 50,
                                         .caption_row = 5};
constexpr Quantity kDisplacementQuantities[] = {
    {{"SOLVE FOR DISTANCE", 49}, {12, kColumn, "Enter change in displacement (m) :", " m"},
     {14, kColumn, "Displacement     :", " m"}},
    {{"SOLVE FOR INITIAL VELOCITY", 47}, {10, kColumn, "Enter Initial Velocity     (m/s) :", " m/s"},
     kKinematicsInitialVelocityLine},
    {{"SOLVE FOR ACCELERATION", 47}, kAccelerationPrompt, kKinematicsAccelerationLine},
    {{"SOLVE FOR TIME", 50}, kKinematicsTime,
     {.row = 14, .col = kColumn, .label = "Solutions for time", .unit = "", .slot = time_roots::offered,
      .written_by = show_time_solutions}},
};

constexpr Description kKinematicsDisplacement{
    .subject = kKinematicsSubject,
    .info = kinematics_displacement_info,
    .headings = kDisplacementHeadings,
    .keys = PromptKeys::info_at_first,
    .menu = &kDisplacementMenu,
    .quantities = kDisplacementQuantities,
    .formula = kinematics_displacement,
    .constants = kKinematicsConstants,
};

// Projectile: the three values, then one of them changed at a time.
constexpr Heading kProjectileHeadings[] = {{5, 15, "* Projectile Motion in a vacuum *"}};
constexpr std::string_view kModifyItems[] = {"Initial Velocity", "Gravity", "Launch Angle", "Exit"};
constexpr VariableMenu kModifyMenu{.row = 10, .col = 55, .title = "Modify Select", .items = kModifyItems,
                                   .clear_bottom = 10, .clear_left = 55, .caption_row = 10};
constexpr Prompt kProjectilePrompts[] = {
    {9, kColumn, "Enter Initial Velocity (m/s) :", " m/s", projectile::velocity},
    {.row = 10, .col = kColumn, .text = "Enter Gravity (ret=9.8 m/s²) :", .unit = " m/s²", .slot = projectile::gravity,
     .given = DefaultField{41, kGravity, "9.8 m/s²", DefaultWhen::zero_or_empty}, .fold_sign = true},
    {.row = 11, .col = kColumn, .text = "Enter Launch Angle (degrees) :", .unit = " degrees", .slot = projectile::angle,
     .keys = PromptKeys::any_key_leaves},
};
constexpr ResultLine kProjectileResults[] = {{14, kColumn, "X Displacement     :", " meters"}};
constexpr Constant kProjectileConstants[] = {{"Gravity (default)", kGravity, "m/s²"},
                                             {"Degrees to radians", kDegreesToRadians, ""}};

constexpr Description kProjectile{
    .subject = "Projectile Motion",
    .info = projectile_info,
    .headings = kProjectileHeadings,
    .keys = PromptKeys::info_at_first,
    .menu = &kModifyMenu,
    .prompts = kProjectilePrompts,
    .results = kProjectileResults,
    .formula = projectile_range,
    .constants = kProjectileConstants,
    .flow = projectile_flow,
};

// Drag force: no information screen; the density menu comes between the
// velocity and the area.
constexpr Heading kDragHeadings[] = {
    {5, kColumn, "Velocity is assumed to be constant."},
    {6, kColumn, "This function uses the formula :"},
    {7, kColumn, "   D=½*C*p*A*V²"},
};
constexpr Prompt kDragPrompts[] = {
    {12, kColumn, "Enter Velocity     (m/s)       :", " m/s", drag::velocity},
    {.row = 14, .col = kColumn, .text = "Enter Cross-sectional Area (m²):", .unit = " m²", .slot = drag::area,
     .fold_sign = true, .f1_as_enter = true},
    {15, kColumn, "Enter Drag Coefficent          :", "", drag::coefficient},
};
constexpr ResultLine kDragResults[] = {{17, kColumn, "The Drag Force is :", " N"}};

constexpr Description kDrag{
    .subject = "Drag Force",
    .headings = kDragHeadings,
    .keys = PromptKeys::any_key_leaves,
    .prompts = kDragPrompts,
    .results = kDragResults,
    .formula = drag_force,
    .flow = drag_force_flow,
};

constexpr Heading kDopplerHeadings[] = {{5, kCentred, "█ Dopler Shift █"}};
constexpr Prompt kDopplerPrompts[] = {
    {8, 5, "Enter detector speed (m/s)     :", " m/s", doppler::detector_speed},
    {9, 5, "Enter source speed  (m/s)      :", " m/s", doppler::source_speed},
    {10, 5, "Enter frequency of source (Hz) :", " Hz", doppler::frequency},
};
constexpr ResultLine kDopplerResults[] = {
    {12, 5, "Observed Frequency - Object/Source moving away   : ", " Hz", doppler::moving_away},
    {13, 5, "Observed Frequency - Object/Source moving toward : ", " Hz", doppler::moving_toward},
};
constexpr Constant kDopplerConstants[] = {{"Speed of sound", kSpeedOfSound, "m/s"}};

constexpr Description kDoppler{
    .subject = "Dopler Shift",
    .info = doppler_info,
    .info_row = 5,
    .headings = kDopplerHeadings,
    .keys = PromptKeys::info_at_first,
    .prompts = kDopplerPrompts,
    .results = kDopplerResults,
    .formula = doppler_shift,
    .offered = doppler::moving_away,
    .constants = kDopplerConstants,
};

// Energy, work and gravitation: no information screens, so Escape or F1 at
// any prompt leaves.
constexpr Constant kGravityConstants[] = {{"Gravity (default)", kGravity, "m/s²"}};

constexpr Heading kMechanicalHeadings[] = {
    {6, kCentred, "Calculation of Mechanical Energy."},
    {7, kCentred, "Formula: E = mgh + 1/2mv²"},
};
constexpr Prompt kMechanicalPrompts[] = {
    {10, kColumn, "Enter Mass      (kg)          :", " kg", mechanical::mass},
    {.row = 11, .col = kColumn, .text = "Enter Gravity   (Enter = 9.8) :", .unit = " m/s²", .slot = mechanical::gravity,
     .given = DefaultField{42, kGravity, "9.8 m/s²", DefaultWhen::zero_or_empty}},
    {12, kColumn, "Enter height    (meters)      :", " m", mechanical::height},
    {13, kColumn, "Enter Velocity  (meters/sec)  :", " m/s", mechanical::velocity},
};
constexpr ResultLine kMechanicalResults[] = {{15, kColumn, "Mechanical Energy :", " Joules", 0, kBoxColour}};

constexpr Description kMechanical{
    .subject = "Mechanical Energy",
    .headings = kMechanicalHeadings,
    .keys = PromptKeys::any_key_leaves,
    .prompts = kMechanicalPrompts,
    .results = kMechanicalResults,
    .formula = mechanical_energy,
    .constants = kGravityConstants,
};

constexpr Heading kKineticHeadings[] = {{5, kColumn, "Kinetic Energy Solver"}, {6, kColumn, "K = 1/2*m*v²"}};
constexpr std::string_view kKineticItems[] = {"Kinetic Energy", "Mass", "Velocity", "Exit to last menu"};
constexpr VariableMenu kKineticMenu{.row = 5, .col = 50, .title = "Solve Var", .items = kKineticItems,
                                    .clear_bottom = 9, .clear_left = 50, .caption_row = 6};
constexpr Quantity kKineticQuantities[] = {
    {{"SOLVE KINETIC ENERGY", 49}, {12, kColumn, "Enter Kinetic Energy (J) :", " Joules"},
     {14, kColumn, "Kinetic Energy   :", " Joules"}},
    {{"SOLVE MASS", 52}, {10, kColumn, "Enter Mass         (k/g) :", " kg"}, {17, kColumn, "Mass             :", " kg"}},
    {{"SOLVE VELOCITY", 50}, {11, kColumn, "Enter velocity     (m/s) :", " m/s"}, {14, kColumn, "Velocity  :", " m/s"}},
};

constexpr Description kKinetic{
    .subject = "Kinetic Energy",
    .headings = kKineticHeadings,
    .keys = PromptKeys::any_key_leaves,
    .menu = &kKineticMenu,
    .quantities = kKineticQuantities,
    .formula = kinetic_energy,
};

constexpr Heading kOscillatorHeadings[] = {
    {5, 5, "This function solves the Angular Frequency"},
    {6, 5, "Formula used is: w=√(k/m)"},
};
constexpr std::string_view kOscillatorItems[] = {"Angular Frequency", "Spring Constant", "Mass",
                                                 "Exit to previous menu"};
constexpr VariableMenu kOscillatorMenu{.row = 5, .col = 50, .title = "Variable to Solve", .items = kOscillatorItems,
                                       .clear_bottom = 9, .clear_left = 50, .caption_row = 6};
constexpr Quantity kOscillatorQuantities[] = {
    {{"SOLVE FOR ANGULAR FREQUENCY", 47}, {9, kColumn, "Enter angular frequency       :", " rad/sec"},
     {14, kColumn, "Angular Frequency  :", " rad/sec", 0, kBoxColour}},
    {{"SOLVE FOR SPRING CONSTANT", 47}, {10, kColumn, "Spring Constant        (N/m)  :", " N/m"},
     {14, kColumn, "Spring Constant  :", " N/m", 0, kBoxColour}},
    {{"SOLVE FOR MASS", 50}, {11, kColumn, "Enter mass        (Kilograms) :", " kg"},
     {14, kColumn, "Mass    (Kg)     :", " kilograms", 0, kBoxColour}},
};
constexpr ResultLine kOscillatorPeriod[] = {{16, kColumn, "Period  T:", " sec", oscillator::period, kBoxColour}};
constexpr Constant kOscillatorConstants[] = {{"2π", kTwoPi, ""}};

constexpr Description kOscillator{
    .subject = "Angular Frequency",
    .headings = kOscillatorHeadings,
    .keys = PromptKeys::any_key_leaves,
    .menu = &kOscillatorMenu,
    .quantities = kOscillatorQuantities,
    .results = kOscillatorPeriod,
    .formula = angular_frequency,
    .constants = kOscillatorConstants,
};

constexpr Heading kSpringHeadings[] = {
    {6, kColumn, "Calculation of work done by a spring."},
    {7, kColumn, "Formula :W = ½kXi² - ½kXf²"},
};
constexpr Prompt kSpringPrompts[] = {
    {10, kColumn, "Enter Initial Location (meters):", " m", spring::initial_location},
    {11, kColumn, "Enter Final Location   (meters):", " m", spring::final_location},
    {12, kColumn, "Enter spring constant   (N/m)  :", " N/m", spring::spring_constant},
};
constexpr ResultLine kSpringResults[] = {{15, kColumn, "Work done :", " Joules", 0, kBoxColour}};

constexpr Description kSpring{
    .subject = "Work done by a spring",
    .headings = kSpringHeadings,
    .keys = PromptKeys::any_key_leaves,
    .prompts = kSpringPrompts,
    .results = kSpringResults,
    .formula = spring_work,
};

constexpr Heading kParticleHeadings[] = {
    {6, kColumn, "Calculation of work required to accelerate"},
    {7, kColumn, "a point particle."},
    {8, kColumn, "Formula :W = ½mVf² - ½mVi²"},
};
constexpr Prompt kParticlePrompts[] = {
    {10, kColumn, "Enter Initial Velocity (m/s) :", " m/s", particle_work::initial_velocity},
    {11, kColumn, "Enter Final Velocity   (m/s) :", " m/s", particle_work::final_velocity},
    {12, kColumn, "Enter Mass              (Kg) :", " kg", particle_work::mass},
};
constexpr ResultLine kParticleResults[] = {
    {15, kColumn, "Work done :", " Joules", particle_work::joules, kBoxColour},
    {16, kColumn, "Work done :", " Mev", particle_work::mev, kBoxColour},
};
constexpr Constant kParticleConstants[] = {{"Joules to MeV", kJoulesToMev, "MeV/J"}};

constexpr Description kParticle{
    .subject = "Work by particle acceleration",
    .headings = kParticleHeadings,
    .keys = PromptKeys::any_key_leaves,
    .prompts = kParticlePrompts,
    .results = kParticleResults,
    .formula = work_to_accelerate,
    .offered = particle_work::joules,
    .constants = kParticleConstants,
};

constexpr Heading kPotentialHeadings[] = {{6, kColumn, "Calculation of Potential Energy."}, {7, kColumn, "Formula: U = mgh"}};
constexpr Prompt kPotentialPrompts[] = {
    {10, kColumn, "Enter Mass      (kg)         :", " kg", potential::mass},
    {.row = 11, .col = kColumn, .text = "Enter Gravity (Enter = 9.8)  :", .unit = " m/s²", .slot = potential::gravity,
     .given = DefaultField{41, kGravity, "9.8 m/s²", DefaultWhen::zero_or_empty}},
    {12, kColumn, "Enter height    (meters)     :", " m", potential::height},
};
constexpr ResultLine kPotentialResults[] = {{15, kColumn, "Potential Energy :", "", 0, kBoxColour}};

constexpr Description kPotential{
    .subject = "Potential Energy",
    .headings = kPotentialHeadings,
    .keys = PromptKeys::any_key_leaves,
    .prompts = kPotentialPrompts,
    .results = kPotentialResults,
    .formula = potential_energy,
    .constants = kGravityConstants,
};

constexpr Heading kCentreHeadings[] = {
    {5, 5, "This function calculates Center of Mass (two axis) of 9 or"},
    {6, 5, "fewer particles.  Enter mass in (kg) and distance in (meters)."},
    {8, 5, "Number of particles :"},
};

constexpr Description kCentreOfMass{
    .subject = "Center of Mass",
    .headings = kCentreHeadings,
    .ending = kAskAnother,
    .flow = centre_of_mass_flow,
};

constexpr Heading kGravitationHeadings[] = {
    {6, kColumn, "This selection calculates gravitational force"},
    {7, kColumn, "between two particles of mass m1 and m2."},
    {8, kColumn, "Formula :Fg = G*(m1*m2/r2)"},
};
constexpr Prompt kGravitationPrompts[] = {
    {10, kColumn, "Enter mass of object one      (kg)   :", " kg", gravitation::mass1},
    {11, kColumn, "Enter mass of object two      (kg)   :", " kg", gravitation::mass2},
    {12, kColumn, "Distance between particles  (meters) :", " m", gravitation::distance},
};
constexpr ResultLine kGravitationResults[] = {{14, kColumn, "Gravitational Force  :", " N"}};
constexpr Constant kGravitationConstants[] = {{"Gravitational constant G", kGravitationalConstant, "N·m²/kg²"}};

constexpr Description kGravitation{
    .subject = "Gravitational",
    .headings = kGravitationHeadings,
    .keys = PromptKeys::any_key_leaves,
    .prompts = kGravitationPrompts,
    .results = kGravitationResults,
    .formula = gravitational_force,
    .constants = kGravitationConstants,
    // The value offered is the last force had (G itself at first).
    .offers_last_result = true,
    .first_offer = kGravitationalConstant,
    .keeps_screen = true,
};

constexpr Description kRotationalInertia{
    .subject = "Rotational Inertia",
    .flow = [](const Description&) { rotational_inertia_menu(); },
};

constexpr TopicItem kItems[] = {
    solver_item("*Kinematics - Eq #1", kKinematicsVelocity),
    solver_item("*Kinematics - Eq #2", kKinematicsDisplacement),
    solver_item("*Projectile Motion", kProjectile),
    solver_item(" Drag Force", kDrag),
    solver_item(" Work by particle acceleration", kParticle),
    solver_item(" Potential Energy", kPotential),
    solver_item(" Center of Mass (simple)", kCentreOfMass),
    solver_item(" Gravitational", kGravitation),
    solver_item("*Dopler Shift (sound)", kDoppler),
    solver_item(" Rotational Inertia", kRotationalInertia),
    solver_item(" Angular Frequency w=√(k/m)", kOscillator),
    solver_item(" Kinetic Energy", kKinetic),
    solver_item(" Work done by a spring", kSpring),
    solver_item(" Mechanical Energy", kMechanical),
    conversion_item(" Conversion Utility"),
    leave_item(" Return to main menu"),
};

}  // namespace

constexpr TopicMenu kMenu{
    .section_title = "> PHYSICS - LEVEL 2 <",
    .notice = "The selections with the '*' have an INFO Screen.",
    .notice_colour = &ColourScheme::menu_text,
    .top = 7,
    .left = 9,
    .columns = 2,
    .title = "Select Formula Option",
    .items = kItems,
};

}  // namespace physics_level2

const TopicMenu& physics_level2_topic() { return physics_level2::kMenu; }
