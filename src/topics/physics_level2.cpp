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
#include "topics/rotational_inertia_catalogue.h"
#include "topics/topic_menu.h"
#include "winkit/screen.h"

namespace physics_level2 {

using namespace solver;

namespace {

// Describes the Level 2 physics solvers as constant data and gathers them into one topic menu. For
// most solvers a Description ties together headings, prompts, result lines, listed constants and a
// formula function; a few name a flow function where the plain sequence of prompts and results is
// not enough. kItems puts the descriptions into kMenu, which physics_level2_menu runs and
// physics_level2_topic hands to the program's list of topics. The tables refer to one another by
// address or view, so each must be defined before the description that uses it and must keep
// static storage.
constexpr Colour kBoxColour = &ColourScheme::menu_box;
constexpr int kColumn = 10;

// The two kinematics equations: the same menu place, the same acceleration
// field, whose zero or empty value is gravity pointing down.
constexpr std::string_view kKinematicsSubject = "Motion with da/dt = 0";
// Column 45 is the prompt's column 10 plus its 34 characters plus one blank, so rewording the
// prompt means moving the field. The echo "-9.8 m/s²" is separate text and has to be changed
// together with kKinematicsAcceleration. Typing 0 selects gravity too, so it does not stand for
// motion without acceleration.
constexpr Prompt kAccelerationPrompt{
    .row = 11, .col = kColumn, .text = "Enter acceleration (enter = 9.8) :", .unit = " m/s²",
    .given = DefaultField{45, kKinematicsAcceleration, "-9.8 m/s²", DefaultWhen::zero_or_empty_unexamined}};
// Shared by both equations without naming a slot, which works because time is the fourth quantity
// in both tables, just as acceleration is the third.
constexpr Prompt kKinematicsTime{9, kColumn, "Enter time in seconds            :", " s"};
constexpr ResultLine kKinematicsAccelerationLine{14, kColumn, "Acceleration     :", " m/s²"};
constexpr ResultLine kKinematicsTimeLine{14, kColumn, "Time             :", " s"};
constexpr ResultLine kKinematicsInitialVelocityLine{17, kColumn, "Initial Velocity :", " m/s"};
// Lists the same constant that the prompt uses as its default, so the number shown and the number
// used can not drift apart.
constexpr Constant kKinematicsConstants[] = {{"Acceleration (default), gravity pointing down", kKinematicsAcceleration, "m/s²"}};

constexpr Heading kVelocityHeadings[] = {{6, kColumn, "Translational Physics - Equation #1"}};
constexpr std::string_view kVelocityItems[] = {"Final Velocity", "Initial Velocity", "Acceleration", "Time",
                                               "Exit to previous menu"};
constexpr Quantity kVelocityQuantities[] = {
    {{"SOLVE FOR FINAL VELOCITY", 49}, {12, kColumn, "Enter Final Velocity     (m/s)   :", " m/s"},
     {14, kColumn, "Final Velocity   :", " m/s"}},
    {{"SOLVE FOR INITIAL VELOCITY", 47}, {10, kColumn, "Enter Initial Velocity   (m/s)   :", " m/s"},
     kKinematicsInitialVelocityLine},
    {{"SOLVE FOR ACCELERATION", 48}, kAccelerationPrompt, kKinematicsAccelerationLine},
    {{"SOLVE FOR TIME", 50}, kKinematicsTime, kKinematicsTimeLine},
};
constexpr VariableMenu kVelocityMenu = variable_menu(kVelocityItems, kVelocityQuantities,
    {.row = 5, .col = 50, .title = "Variable to Solve", .clear_bottom = 9, .clear_left = 50, .caption_row = 5});

constexpr std::string_view kVelocityFormulas[] = {"Vf = Vi + a·t"};
constexpr Named kVelocityNames[] = {
    {kinematics1::final_velocity, "Final velocity", "Vf", "m/s", "Vf = Vi + a·t"},
    {kinematics1::initial_velocity, "Initial velocity", "Vi", "m/s", "Vi = Vf - a·t"},
    {kinematics1::acceleration, "Acceleration", "a", "m/s²", "a = (Vf - Vi)/t"},
    {kinematics1::time, "Time", "t", "s", "t = (Vf - Vi)/a"},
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
    .id = "physics2.kinematics1",
    .formulas = kVelocityFormulas,
    .inputs = kVelocityNames,
};

// Both roots of the time solution, real or complex, with two decimals.
void show_time_solutions(const ResultLine& line, const Solved& s) {
    const ColourScheme& c = colours();
    // The two slots change meaning with the complex flag. For real roots they are the two times;
    // for a complex pair they are the real part and the size of the imaginary part.
    const std::string first = fixed_decimals(s.results[time_roots::first], 2);
    const std::string second = fixed_decimals(s.results[time_roots::second], 2);
    // The flag travels as a double among the results, so any nonzero value means complex. With Vo
    // = 2, a = 2 and a displacement of -5, t² + 2t + 5 = 0 has the roots -1 ± 2i, shown as "-1.00
    // + 2.00i" and "-1.00 - 2.00i".
    if (s.results[time_roots::complex] != 0.0) {
        put_text(line.row, line.col, c.menu_box, std::string(line.label) + " are complex");
        // The signs are fixed text, so the imaginary part has to arrive as a positive number. No
        // unit is written, since a complex root is not a time in seconds.
        put_text(line.row + 1, line.col, c.menu_text, "1)   " + first + " + " + second + "i");
        put_text(line.row + 2, line.col, c.menu_text, "2)   " + first + " - " + second + "i");
    } else {
        put_text(line.row, line.col, c.menu_box, line.label);
        // Both roots are shown as they come, without dropping a negative one. With Vo = 5, a =
        // -9.8 and a displacement of -9.6 the equation has the roots 2.00 and -0.98 seconds, the
        // second lying before the start of the motion.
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
constexpr VariableMenu kDisplacementMenu = variable_menu(kDisplacementItems, kDisplacementQuantities,
    {.row = 5, .col = 50, .title = "Variable to Solve", .clear_bottom = 12, .clear_left = 50, .caption_row = 5});

constexpr std::string_view kDisplacementFormulas[] = {
    "Δx = Vi·t + ½·a·t²",
    "for Vi² + 2·a·Δx < 0 the times are complex: t = -Vi/a ± i·√(-(Vi² + 2·a·Δx))/|a|",
};
constexpr Named kDisplacementNames[] = {
    {kinematics2::displacement, "Displacement", "Δx", "m", "Δx = Vi·t + ½·a·t²"},
    {kinematics2::initial_velocity, "Initial velocity", "Vi", "m/s", "Vi = Δx/t - ½·a·t"},
    {kinematics2::acceleration, "Acceleration", "a", "m/s²", "a = 2·(Δx - Vi·t)/t²"},
    // Solved for, the time is the earliest root not before the start (0 when there is none).
    {kinematics2::time, "Time", "t", "s", "t = (-Vi ± √(Vi² + 2·a·Δx))/a"},
};
// The two roots the time's lines show: real, or the real part and the
// imaginary part's size of a complex pair.
constexpr Named kDisplacementOutputs[] = {
    {time_roots::first, "First time", "t1", "s"},
    {time_roots::second, "Second time", "t2", "s"},
    {time_roots::complex, "Complex times", "", solver::kUnitless},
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
    .id = "physics2.kinematics2",
    .formulas = kDisplacementFormulas,
    .inputs = kDisplacementNames,
    .outputs = kDisplacementOutputs,
};

// Projectile: the three values, then one of them changed at a time.
constexpr Heading kProjectileHeadings[] = {{5, 15, "* Projectile Motion in a vacuum *"}};
constexpr std::string_view kModifyItems[] = {"Initial Velocity", "Gravity", "Launch Angle", "Exit"};
constexpr Prompt kProjectilePrompts[] = {
    {9, kColumn, "Enter Initial Velocity (m/s) :", " m/s", projectile::velocity},
    {.row = 10, .col = kColumn, .text = "Enter Gravity (ret=9.8 m/s²) :", .unit = " m/s²", .slot = projectile::gravity,
     .given = DefaultField{41, kGravity, "9.8 m/s²", DefaultWhen::zero_or_empty}, .fold_sign = true},
    {.row = 11, .col = kColumn, .text = "Enter Launch Angle (degrees) :", .unit = " degrees", .slot = projectile::angle,
     .keys = PromptKeys::any_key_leaves},
};
constexpr VariableMenu kModifyMenu = variable_menu(kModifyItems, kProjectilePrompts,
    {.row = 12, .col = 55, .title = "Modify Select", .clear_bottom = 12, .clear_left = 55, .caption_row = 12});
constexpr ResultLine kProjectileResults[] = {{14, kColumn, "X Displacement     :", " meters"}};
constexpr Constant kProjectileConstants[] = {{"Gravity (default)", kGravity, "m/s²"},
                                             {"Degrees to radians", kDegreesToRadians, ""}};

constexpr std::string_view kProjectileFormulas[] = {"R = v²·sin(2·θ)/g   (landing at the launch height)"};
constexpr Named kProjectileInputs[] = {
    {projectile::velocity, "Initial velocity", "v", "m/s"},
    {projectile::gravity, "Gravity", "g", "m/s²"},
    {projectile::angle, "Launch angle", "θ", "°"},
};
constexpr Named kProjectileOutputs[] = {{0, "Range", "R", "m"}};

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
    .id = "physics2.projectile",
    .formulas = kProjectileFormulas,
    .inputs = kProjectileInputs,
    .outputs = kProjectileOutputs,
};

// Drag force: no information screen; the density menu comes between the
// velocity and the area.
constexpr Heading kDragHeadings[] = {
    {5, kColumn, "Velocity is assumed to be constant."},
    {6, kColumn, "This function uses the formula :"},
    {7, kColumn, "   D=½*C*p*A*V²"},
};
// Row 13 is skipped and no prompt fills the density, which comes from the menu that
// drag_force_flow puts between the first two prompts. With C = 0.5, p = 1.2 kg/m³, A = 2 m² and V
// = 10 m/s the formula gives 60 N. The coefficient is a pure number, so its unit is empty.
constexpr Prompt kDragPrompts[] = {
    {12, kColumn, "Enter Velocity     (m/s)       :", " m/s", drag::velocity},
    {.row = 14, .col = kColumn, .text = "Enter Cross-sectional Area (m²):", .unit = " m²", .slot = drag::area,
     .fold_sign = true, .f1_as_enter = true},
    {15, kColumn, "Enter Drag Coefficent          :", "", drag::coefficient},
};
constexpr ResultLine kDragResults[] = {{17, kColumn, "The Drag Force is :", " N"}};

// The screen picks the density from a menu (air, water, helium ...) or has it typed.
constexpr std::string_view kDragFormulas[] = {"D = ½·C·ρ·A·v²   (v constant; 0 < C ≤ 1)"};
constexpr Named kDragInputs[] = {
    {drag::velocity, "Velocity", "v", "m/s"},
    {drag::density, "Density", "ρ", "kg/m³"},
    {drag::area, "Cross-sectional area", "A", "m²"},
    {drag::coefficient, "Drag coefficient", "C", solver::kUnitless},
};
constexpr Named kDragOutputs[] = {{0, "Drag force", "D", "N"}};

constexpr Description kDrag{
    .subject = "Drag Force",
    .headings = kDragHeadings,
    .keys = PromptKeys::any_key_leaves,
    .prompts = kDragPrompts,
    .results = kDragResults,
    .formula = drag_force,
    .flow = drag_force_flow,
    .id = "physics2.drag",
    .formulas = kDragFormulas,
    .inputs = kDragInputs,
    .outputs = kDragOutputs,
};

constexpr Heading kDopplerHeadings[] = {{5, kCentred, "█ Dopler Shift █"}};
// Each prompt names its slot, so the formula finds the detector and source speeds by name and not
// by their place on the screen.
constexpr Prompt kDopplerPrompts[] = {
    {8, 5, "Enter detector speed (m/s)     :", " m/s", doppler::detector_speed},
    {9, 5, "Enter source speed  (m/s)      :", " m/s", doppler::source_speed},
    {10, 5, "Enter frequency of source (Hz) :", " Hz", doppler::frequency},
};
// One set of inputs fills both lines, the receding and the approaching case, so the user does not
// choose a direction beforehand.
constexpr ResultLine kDopplerResults[] = {
    {12, 5, "Observed Frequency - Object/Source moving away   : ", " Hz", doppler::moving_away},
    {13, 5, "Observed Frequency - Object/Source moving toward : ", " Hz", doppler::moving_toward},
};
constexpr Constant kDopplerConstants[] = {{"Speed of sound", kSpeedOfSound, "m/s"}};

constexpr std::string_view kDopplerFormulas[] = {
    "moving away:   f' = f·(c - vd)/(c + vs)",
    "moving toward: f' = f·(c + vd)/(c - vs)",
    "c = 343 m/s, the speed of sound",
};
constexpr Named kDopplerInputs[] = {
    {doppler::detector_speed, "Detector speed", "vd", "m/s"},
    {doppler::source_speed, "Source speed", "vs", "m/s"},
    {doppler::frequency, "Frequency of source", "f", "Hz"},
};
constexpr Named kDopplerOutputs[] = {
    {doppler::moving_away, "Observed frequency moving away", "f'", "Hz"},
    {doppler::moving_toward, "Observed frequency moving toward", "f'", "Hz"},
};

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
    .id = "physics2.doppler",
    .formulas = kDopplerFormulas,
    .inputs = kDopplerInputs,
    .outputs = kDopplerOutputs,
};

// Energy, work and gravitation: no information screens, so Escape or F1 at
// any prompt leaves.
constexpr Constant kGravityConstants[] = {{"Gravity (default)", kGravity, "m/s²"}};

constexpr Heading kMechanicalHeadings[] = {
    {6, kCentred, "Calculation of Mechanical Energy."},
    {7, kCentred, "Formula: E = mgh + 1/2mv²"},
};
// A mass of 2 kg at a height of 5 m and a speed of 3 m/s, with gravity left empty, gives 2 × 9.8 ×
// 5 + ½ × 2 × 3² = 98 + 9 = 107 Joules. An entry of 0 for gravity also selects 9.8, so the mgh
// term drops out through a height of 0 instead.
constexpr Prompt kMechanicalPrompts[] = {
    {10, kColumn, "Enter Mass      (kg)          :", " kg", mechanical::mass},
    {.row = 11, .col = kColumn, .text = "Enter Gravity   (Enter = 9.8) :", .unit = " m/s²", .slot = mechanical::gravity,
     .given = DefaultField{42, kGravity, "9.8 m/s²", DefaultWhen::zero_or_empty}},
    {12, kColumn, "Enter height    (meters)      :", " m", mechanical::height},
    {13, kColumn, "Enter Velocity  (meters/sec)  :", " m/s", mechanical::velocity},
};
// The slot 0 is written out because the initialisers go by position and the colour comes after it.
// The colour is a pointer to a member of ColourScheme, which names an entry of the scheme and not
// a fixed colour.
constexpr ResultLine kMechanicalResults[] = {{15, kColumn, "Mechanical Energy :", " Joules", 0, kBoxColour}};

constexpr std::string_view kMechanicalFormulas[] = {"E = m·g·h + ½·m·v²"};
constexpr Named kMechanicalInputs[] = {
    {mechanical::mass, "Mass", "m", "kg"},
    {mechanical::gravity, "Gravity", "g", "m/s²"},
    {mechanical::height, "Height", "h", "m"},
    {mechanical::velocity, "Velocity", "v", "m/s"},
};
constexpr Named kMechanicalOutputs[] = {{0, "Mechanical energy", "E", "J"}};

constexpr Description kMechanical{
    .subject = "Mechanical Energy",
    .headings = kMechanicalHeadings,
    .keys = PromptKeys::any_key_leaves,
    .prompts = kMechanicalPrompts,
    .results = kMechanicalResults,
    .formula = mechanical_energy,
    .constants = kGravityConstants,
    .id = "physics2.mechanical-energy",
    .formulas = kMechanicalFormulas,
    .inputs = kMechanicalInputs,
    .outputs = kMechanicalOutputs,
};

constexpr Heading kKineticHeadings[] = {{5, kColumn, "Kinetic Energy Solver"}, {6, kColumn, "K = 1/2*m*v²"}};
constexpr std::string_view kKineticItems[] = {"Kinetic Energy", "Mass", "Velocity", "Exit to last menu"};
constexpr Quantity kKineticQuantities[] = {
    {{"SOLVE KINETIC ENERGY", 49}, {12, kColumn, "Enter Kinetic Energy (J) :", " Joules"},
     {14, kColumn, "Kinetic Energy   :", " Joules"}},
    {{"SOLVE MASS", 52}, {10, kColumn, "Enter Mass         (k/g) :", " kg"}, {17, kColumn, "Mass             :", " kg"}},
    {{"SOLVE VELOCITY", 50}, {11, kColumn, "Enter velocity     (m/s) :", " m/s"}, {14, kColumn, "Velocity  :", " m/s"}},
};
constexpr VariableMenu kKineticMenu = variable_menu(kKineticItems, kKineticQuantities,
    {.row = 5, .col = 50, .title = "Solve Var", .clear_bottom = 9, .clear_left = 50, .caption_row = 6});

constexpr std::string_view kKineticFormulas[] = {"K = ½·m·v²"};
constexpr Named kKineticNames[] = {
    {kinetic::energy, "Kinetic energy", "K", "J", "K = ½·m·v²"},
    {kinetic::mass, "Mass", "m", "kg", "m = 2·K/v²"},
    {kinetic::velocity, "Velocity", "v", "m/s", "v = √(2·K/m)"},
};

constexpr Description kKinetic{
    .subject = "Kinetic Energy",
    .headings = kKineticHeadings,
    .keys = PromptKeys::any_key_leaves,
    .menu = &kKineticMenu,
    .quantities = kKineticQuantities,
    .formula = kinetic_energy,
    .id = "physics2.kinetic-energy",
    .formulas = kKineticFormulas,
    .inputs = kKineticNames,
};

constexpr Heading kOscillatorHeadings[] = {
    {5, 5, "This function solves the Angular Frequency"},
    {6, 5, "Formula used is: w=√(k/m)"},
};
constexpr std::string_view kOscillatorItems[] = {"Angular Frequency", "Spring Constant", "Mass",
                                                 "Exit to previous menu"};
constexpr Quantity kOscillatorQuantities[] = {
    {{"SOLVE FOR ANGULAR FREQUENCY", 47}, {9, kColumn, "Enter angular frequency       :", " rad/sec"},
     {14, kColumn, "Angular Frequency  :", " rad/sec", 0, kBoxColour}},
    {{"SOLVE FOR SPRING CONSTANT", 47}, {10, kColumn, "Spring Constant        (N/m)  :", " N/m"},
     {14, kColumn, "Spring Constant  :", " N/m", 0, kBoxColour}},
    {{"SOLVE FOR MASS", 50}, {11, kColumn, "Enter mass        (Kilograms) :", " kg"},
     {14, kColumn, "Mass    (Kg)     :", " kilograms", 0, kBoxColour}},
};
constexpr VariableMenu kOscillatorMenu = variable_menu(kOscillatorItems, kOscillatorQuantities,
    {.row = 5, .col = 50, .title = "Variable to Solve", .clear_bottom = 9, .clear_left = 50, .caption_row = 6});
constexpr ResultLine kOscillatorPeriod[] = {{16, kColumn, "Period  T:", " sec", oscillator::period, kBoxColour}};
constexpr Constant kOscillatorConstants[] = {{"2π", kTwoPi, ""}};

constexpr std::string_view kOscillatorFormulas[] = {"ω = √(k/m)", "T = 2·π·√(m/k)"};
constexpr Named kOscillatorNames[] = {
    {oscillator::frequency, "Angular frequency", "ω", "rad/s", "ω = √(k/m)"},
    {oscillator::spring_constant, "Spring constant", "k", "N/m", "k = m·ω²"},
    {oscillator::mass, "Mass", "m", "kg", "m = k/ω²"},
};
constexpr Named kOscillatorOutputs[] = {{oscillator::period, "Period", "T", "s"}};

constexpr Description kOscillator{
    .subject = "Angular Frequency",
    .headings = kOscillatorHeadings,
    .keys = PromptKeys::any_key_leaves,
    .menu = &kOscillatorMenu,
    .quantities = kOscillatorQuantities,
    .results = kOscillatorPeriod,
    .formula = angular_frequency,
    .constants = kOscillatorConstants,
    .id = "physics2.angular-frequency",
    .formulas = kOscillatorFormulas,
    .inputs = kOscillatorNames,
    .outputs = kOscillatorOutputs,
};

constexpr Heading kSpringHeadings[] = {
    {6, kColumn, "Calculation of work done by a spring."},
    {7, kColumn, "Formula :W = ½kXi² - ½kXf²"},
};
// The initial term comes first, so the sign tells who does the work. With k = 200 N/m, going from
// 0.1 m back to 0 gives +1 Joule from the spring, and going from 0 to 0.1 m gives -1 Joule.
constexpr Prompt kSpringPrompts[] = {
    {10, kColumn, "Enter Initial Location (meters):", " m", spring::initial_location},
    {11, kColumn, "Enter Final Location   (meters):", " m", spring::final_location},
    {12, kColumn, "Enter spring constant   (N/m)  :", " N/m", spring::spring_constant},
};
constexpr ResultLine kSpringResults[] = {{15, kColumn, "Work done :", " Joules", 0, kBoxColour}};

constexpr std::string_view kSpringFormulas[] = {"W = ½·k·Xi² - ½·k·Xf²"};
constexpr Named kSpringInputs[] = {
    {spring::initial_location, "Initial location", "Xi", "m"},
    {spring::final_location, "Final location", "Xf", "m"},
    {spring::spring_constant, "Spring constant", "k", "N/m"},
};
constexpr Named kSpringOutputs[] = {{0, "Work done by the spring", "W", "J"}};

constexpr Description kSpring{
    .subject = "Work done by a spring",
    .headings = kSpringHeadings,
    .keys = PromptKeys::any_key_leaves,
    .prompts = kSpringPrompts,
    .results = kSpringResults,
    .formula = spring_work,
    .id = "physics2.spring-work",
    .formulas = kSpringFormulas,
    .inputs = kSpringInputs,
    .outputs = kSpringOutputs,
};

constexpr Heading kParticleHeadings[] = {
    {6, kColumn, "Calculation of work required to accelerate"},
    {7, kColumn, "a point particle."},
    {8, kColumn, "Formula :W = ½mVf² - ½mVi²"},
};
// Here the final term comes first, the reverse of the spring formula, so speeding up gives
// positive work. A mass of 2 kg going from 3 to 5 m/s needs 25 - 9 = 16 Joules.
constexpr Prompt kParticlePrompts[] = {
    {10, kColumn, "Enter Initial Velocity (m/s) :", " m/s", particle_work::initial_velocity},
    {11, kColumn, "Enter Final Velocity   (m/s) :", " m/s", particle_work::final_velocity},
    {12, kColumn, "Enter Mass              (Kg) :", " kg", particle_work::mass},
};
// Both lines show the same work, once in Joules and once converted with kJoulesToMev, a unit
// better suited to single particles.
constexpr ResultLine kParticleResults[] = {
    {15, kColumn, "Work done :", " Joules", particle_work::joules, kBoxColour},
    {16, kColumn, "Work done :", " Mev", particle_work::mev, kBoxColour},
};
constexpr Constant kParticleConstants[] = {{"Joules to MeV", kJoulesToMev, "MeV/J"}};

constexpr std::string_view kParticleFormulas[] = {"W = ½·m·Vf² - ½·m·Vi²"};
constexpr Named kParticleInputs[] = {
    {particle_work::initial_velocity, "Initial velocity", "Vi", "m/s"},
    {particle_work::final_velocity, "Final velocity", "Vf", "m/s"},
    {particle_work::mass, "Mass", "m", "kg"},
};
constexpr Named kParticleOutputs[] = {
    {particle_work::joules, "Work done", "W", "J"},
    {particle_work::mev, "Work done in MeV", "W", "MeV"},
};

constexpr Description kParticle{
    .subject = "Work by particle acceleration",
    .headings = kParticleHeadings,
    .keys = PromptKeys::any_key_leaves,
    .prompts = kParticlePrompts,
    .results = kParticleResults,
    .formula = work_to_accelerate,
    .offered = particle_work::joules,
    .constants = kParticleConstants,
    .id = "physics2.particle-work",
    .formulas = kParticleFormulas,
    .inputs = kParticleInputs,
    .outputs = kParticleOutputs,
};

constexpr Heading kPotentialHeadings[] = {{6, kColumn, "Calculation of Potential Energy."}, {7, kColumn, "Formula: U = mgh"}};
// The gravity field starts at column 41, one less than in the mechanical energy prompts, because
// this prompt is one character shorter. A mass of 3 kg at 10 m with the default gravity gives 294
// Joules.
constexpr Prompt kPotentialPrompts[] = {
    {10, kColumn, "Enter Mass      (kg)         :", " kg", potential::mass},
    {.row = 11, .col = kColumn, .text = "Enter Gravity (Enter = 9.8)  :", .unit = " m/s²", .slot = potential::gravity,
     .given = DefaultField{41, kGravity, "9.8 m/s²", DefaultWhen::zero_or_empty}},
    {12, kColumn, "Enter height    (meters)     :", " m", potential::height},
};
constexpr ResultLine kPotentialResults[] = {{15, kColumn, "Potential Energy :", "", 0, kBoxColour}};

constexpr std::string_view kPotentialFormulas[] = {"U = m·g·h"};
constexpr Named kPotentialInputs[] = {
    {potential::mass, "Mass", "m", "kg"},
    {potential::gravity, "Gravity", "g", "m/s²"},
    {potential::height, "Height", "h", "m"},
};
constexpr Named kPotentialOutputs[] = {{0, "Potential energy", "U", "J"}};

constexpr Description kPotential{
    .subject = "Potential Energy",
    .headings = kPotentialHeadings,
    .keys = PromptKeys::any_key_leaves,
    .prompts = kPotentialPrompts,
    .results = kPotentialResults,
    .formula = potential_energy,
    .constants = kGravityConstants,
    .id = "physics2.potential-energy",
    .formulas = kPotentialFormulas,
    .inputs = kPotentialInputs,
    .outputs = kPotentialOutputs,
};

// The line on row 8 reads like a prompt but is drawn as a heading. Its answer has to be read by
// centre_of_mass_flow, so moving the text means checking the position used there.
constexpr Heading kCentreHeadings[] = {
    {5, 5, "This function calculates Center of Mass (two axis) of 9 or"},
    {6, 5, "fewer particles.  Enter mass in (kg) and distance in (meters)."},
    {8, 5, "Number of particles :"},
};

// The screen takes up to nine particles, typed in rows; here a fixed three,
// of which a particle not there is given mass 0.
constexpr std::string_view kCentreFormulas[] = {
    "X = Σm·x/Σm,  Y = Σm·y/Σm   (three particles; give a particle not there mass 0)",
};
constexpr Named kCentreInputs[] = {
    {centre::slot(0, centre::mass), "Mass 1", "m1", "kg"},
    {centre::slot(0, centre::x_distance), "X distance 1", "x1", "m"},
    {centre::slot(0, centre::y_distance), "Y distance 1", "y1", "m"},
    {centre::slot(1, centre::mass), "Mass 2", "m2", "kg"},
    {centre::slot(1, centre::x_distance), "X distance 2", "x2", "m"},
    {centre::slot(1, centre::y_distance), "Y distance 2", "y2", "m"},
    {centre::slot(2, centre::mass), "Mass 3", "m3", "kg"},
    {centre::slot(2, centre::x_distance), "X distance 3", "x3", "m"},
    {centre::slot(2, centre::y_distance), "Y distance 3", "y3", "m"},
};
constexpr Named kCentreOutputs[] = {
    {centre::centre_x, "Centre of mass X", "X", "m"},
    {centre::centre_y, "Centre of mass Y", "Y", "m"},
    {centre::total_mass, "Mass total", "Σm", "kg"},
    {centre::sum_mx, "Sum of m·x", "Σm·x", "kg·m"},
    {centre::sum_my, "Sum of m·y", "Σm·y", "kg·m"},
};

constexpr Description kCentreOfMass{
    .subject = "Center of Mass",
    .headings = kCentreHeadings,
    .formula = centre_of_mass,
    .ending = kAskAnother,
    .flow = centre_of_mass_flow,
    .id = "physics2.centre-of-mass",
    .formulas = kCentreFormulas,
    .inputs = kCentreInputs,
    .outputs = kCentreOutputs,
};

constexpr Heading kGravitationHeadings[] = {
    {6, kColumn, "This selection calculates gravitational force"},
    {7, kColumn, "between two particles of mass m1 and m2."},
    {8, kColumn, "Formula :Fg = G*(m1*m2/r2)"},
};
// The "r2" in the heading stands for the distance squared, so doubling the distance leaves a
// quarter of the force. Two masses of 1000 kg at 1 m attract each other with about 6.67e-5 N.
constexpr Prompt kGravitationPrompts[] = {
    {10, kColumn, "Enter mass of object one      (kg)   :", " kg", gravitation::mass1},
    {11, kColumn, "Enter mass of object two      (kg)   :", " kg", gravitation::mass2},
    {12, kColumn, "Distance between particles  (meters) :", " m", gravitation::distance},
};
constexpr ResultLine kGravitationResults[] = {{14, kColumn, "Gravitational Force  :", " N"}};
constexpr Constant kGravitationConstants[] = {{"Gravitational constant G", kGravitationalConstant, "N·m²/kg²"}};

constexpr std::string_view kGravitationFormulas[] = {"Fg = G·m1·m2/r²   (G = 6.67e-11 N·m²/kg²)"};
constexpr Named kGravitationInputs[] = {
    {gravitation::mass1, "Mass of object one", "m1", "kg"},
    {gravitation::mass2, "Mass of object two", "m2", "kg"},
    {gravitation::distance, "Distance between particles", "r", "m"},
};
constexpr Named kGravitationOutputs[] = {{0, "Gravitational force", "Fg", "N"}};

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
    .no_new_result_notice = "No new force was had: the value offered is from before.",
    .keeps_screen = true,
    .id = "physics2.gravitational",
    .formulas = kGravitationFormulas,
    .inputs = kGravitationInputs,
    .outputs = kGravitationOutputs,
};

// The calculator's own step, the parallel axis, stands for it; its bodies
// are described apart.
constexpr Description kRotationalInertia{
    .subject = "Rotational Inertia",
    .formula = rotational_inertia::parallel_axis_formula,
    .flow = [](const Description&) { rotational_inertia_menu(); },
    .id = "physics2.rotational-inertia",
    .formulas = rotational_inertia::kParallelAxisFormulas,
    .inputs = rotational_inertia::kParallelAxisInputs,
    .outputs = rotational_inertia::kParallelAxisOutputs,
};

// The '*' is typed by hand and has to agree with the descriptions: the four starred items are the
// ones whose description sets info. The other labels begin with a blank to keep the names aligned.
// The conversion and leave items have no description behind them.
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
    .id = "physics2",
    .also_described = rotational_inertia::kBodyDescriptions,
};

}  // namespace physics_level2

// Returns the same object that physics_level2_menu runs, so the program's list of topics and the
// menu on the screen can not differ. It has static storage, and the reference stays valid
// throughout the run.
const TopicMenu& physics_level2_topic() { return physics_level2::kMenu; }
