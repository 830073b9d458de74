// Relativity: the topic menu and its ten solvers, each a description over
// the formulas of relativity_formulas.h. None has an information screen, so
// F1 at a prompt leaves the solver as Escape does.
#include "topics/relativity.h"

#include "topics/relativity_formulas.h"
#include "topics/topic_menu.h"

namespace relativity {

using namespace solver;

namespace {

// A member pointer rather than a fixed colour: the scheme is consulted when a result is drawn, so
// the choice made here survives a change of scheme.
constexpr Colour kBoxColour = &ColourScheme::menu_box;
constexpr int kColumn = 10;  // explanations, prompts and results

// The two solvers whose velocity field is asked until it is a real speed.
constexpr OpenRange kBelowLight{0.0, kSpeedOfLight, "Value is too low - recheck and try again.",
                                "Value is too high - recheck and try again."};

// Shared by the momentum, Lorentz factor and mass solvers. The longer lists below repeat its two
// entries because a description takes one list, not several; a changed label has to be changed in
// all four.
constexpr Constant kLightConstants[] = {
    {"Speed of light c", kSpeedOfLight, "m/s"},
    {"1/c (speed parameter v/c)", kInverseLight, "s/m"},
};
constexpr Constant kLightSquaredConstants[] = {
    {"Speed of light c", kSpeedOfLight, "m/s"},
    {"1/c (speed parameter v/c)", kInverseLight, "s/m"},
    {"c²", kLightSquared, "m²/s²"},
};
constexpr Constant kKineticConstants[] = {
    {"Speed of light c", kSpeedOfLight, "m/s"},
    {"1/c (speed parameter v/c)", kInverseLight, "s/m"},
    {"c²", kLightSquared, "m²/s²"},
    {"Classical below (m/s)", kClassicalLimit, "m/s"},
};
// Listed by five solvers: time dilation, velocity addition, the 3d frame, Doppler and
// acceleration. An edit shows in all of them.
constexpr Constant kInverseSquareConstants[] = {
    {"Speed of light c", kSpeedOfLight, "m/s"},
    {"1/c (speed parameter v/c)", kInverseLight, "s/m"},
    {"1/c²", kInverseLightSquared, "s²/m²"},
};

// By this formula 1 kg at v = 0.6c has gamma = 1/√(1 - 0.36) = 1.25, and so K = 0.25·c², a quarter
// of its rest energy.
constexpr Heading kKineticHeadings[] = {
    {6, kColumn, "This function calculates Energy at speeds"},
    {7, kColumn, "approaching the speed of light (and less)"},
    {8, kColumn, "Formula: K = Mo*c^2*(gamma-1)"},
};
// The last field names the slot that receives the answer, so the order on the screen is free:
// velocity comes first here, but mass comes first in the total energy solver. Rows may be swapped,
// slots may not.
constexpr Prompt kKineticPrompts[] = {
    {11, kColumn, "Enter Velocity   (m/s)      : ", " m/s", kinetic::velocity},
    {12, kColumn, "Enter REST Mass  (kg)       : ", " kg", kinetic::rest_mass},
};
constexpr ResultLine kKineticResults[] = {{14, kColumn, "Kinetic energy is ", " Joules", 0, kBoxColour}};

constexpr std::string_view kKineticFormulas[] = {"K = m0·c²·(γ - 1)", "γ = 1/√(1 - v²/c²)", "K = m0·v²/2 for |v| ≤ 100 m/s"};
constexpr Named kKineticInputs[] = {
    {kinetic::velocity, "Velocity", "v", "m/s"},
    {kinetic::rest_mass, "Rest mass", "m0", "kg"},
};
constexpr Named kKineticOutputs[] = {
    {0, "Kinetic energy", "K", "J"},
};

constexpr Description kKinetic{
    .subject = "Kinetic Energy",
    .headings = kKineticHeadings,
    .keys = PromptKeys::any_key_leaves,
    .prompts = kKineticPrompts,
    .results = kKineticResults,
    .formula = kinetic_energy,
    .constants = kKineticConstants,
    .id = "relativity.kinetic-energy",
    .formulas = kKineticFormulas,
    .inputs = kKineticInputs,
    .outputs = kKineticOutputs,
};

constexpr Heading kMomentumHeadings[] = {
    {6, kColumn, "This function calculates momentum at speeds"},
    {7, kColumn, "approaching the speed of light."},
};
constexpr Prompt kMomentumPrompts[] = {
    {9, kColumn, "Enter Velocity   (m/s) :", " m/s", momentum::velocity},
    {10, kColumn, "Enter Mass       (kg)  :", " kg", momentum::mass},
};
constexpr ResultLine kMomentumResults[] = {{14, kColumn, "Momentum is ", " kg ∙ m/s", 0, kBoxColour}};

constexpr std::string_view kMomentumFormulas[] = {"p = γ·m0·v", "γ = 1/√(1 - v²/c²)"};
constexpr Named kMomentumInputs[] = {
    {momentum::velocity, "Velocity", "v", "m/s"},
    {momentum::mass, "Rest mass", "m0", "kg"},
};
constexpr Named kMomentumOutputs[] = {
    {0, "Momentum", "p", "kg·m/s"},
};

constexpr Description kMomentum{
    .subject = "Momentum",
    .headings = kMomentumHeadings,
    .keys = PromptKeys::any_key_leaves,
    .prompts = kMomentumPrompts,
    .results = kMomentumResults,
    .formula = relativistic_momentum,
    .constants = kLightConstants,
    .id = "relativity.momentum",
    .formulas = kMomentumFormulas,
    .inputs = kMomentumInputs,
    .outputs = kMomentumOutputs,
};

constexpr Heading kLorentzHeadings[] = {
    {6, kColumn, "Calculation of the Lorentz Factor at "},
    {7, kColumn, "velocities approaching the speed of light."},
};
constexpr Prompt kLorentzPrompts[] = {{9, kColumn, "Enter Velocity   (m/s) :", " m/s", lorentz::velocity}};
// Both are pure numbers, hence the empty units. At v = 0.6c the speed parameter is 0.6 and the
// Lorentz factor 1.25.
constexpr ResultLine kLorentzResults[] = {
    {14, kColumn, "Lorentz Factor  :", "", lorentz::gamma, kBoxColour},
    {15, kColumn, "Speed Parameter :", "", lorentz::beta, kBoxColour},
};

constexpr std::string_view kLorentzFormulas[] = {"γ = 1/√(1 - β²)", "β = v/c"};
constexpr Named kLorentzInputs[] = {
    {lorentz::velocity, "Velocity", "v", "m/s"},
};
constexpr Named kLorentzOutputs[] = {
    {lorentz::gamma, "Lorentz factor", "γ", kUnitless},
    {lorentz::beta, "Speed parameter", "β", kUnitless},
};

constexpr Description kLorentz{
    .subject = "Lorentz Factor",
    .headings = kLorentzHeadings,
    .keys = PromptKeys::any_key_leaves,
    .prompts = kLorentzPrompts,
    .results = kLorentzResults,
    .formula = lorentz_factor_of,
    .offered = lorentz::gamma,
    .constants = kLightConstants,
    .id = "relativity.lorentz",
    .formulas = kLorentzFormulas,
    .inputs = kLorentzInputs,
    .outputs = kLorentzOutputs,
};

constexpr Heading kMassHeadings[] = {
    {6, kColumn, "Increase of Mass (Conceptually) is achieved at velocities"},
    {7, kColumn, "approaching 3.0e8 m/s.  Enter the rest mass and the"},
    {8, kColumn, "velocity of the mass"},
};
constexpr Prompt kMassPrompts[] = {
    {10, kColumn, "Enter rest mass               :", " units", mass_increase::rest_mass},
    {.row = 11, .col = kColumn, .text = "Enter Velocity   (m/s)        :", .unit = " m/s", .slot = mass_increase::velocity,
     .within = &kBelowLight, .field_col = 42},
};
// The three lines can be checked against each other: 10 units at 0.6c have a factor of 1.25 and so
// a relativistic mass of 10 · 1.25 = 12.5 units.
constexpr ResultLine kMassResults[] = {
    {14, kColumn, "Lorentz Factor    :", "", mass_increase::gamma, kBoxColour},
    {15, kColumn, "Speed Parameter   :", "", mass_increase::beta, kBoxColour},
    {16, kColumn, "Relativistic Mass :", " units", mass_increase::mass, kBoxColour},
};

constexpr std::string_view kMassFormulas[] = {"m = γ·m0", "γ = 1/√(1 - β²)", "β = v/c"};
constexpr Named kMassInputs[] = {
    {mass_increase::rest_mass, "Rest mass", "m0", "kg"},
    {mass_increase::velocity, "Velocity", "v", "m/s"},
};
constexpr Named kMassOutputs[] = {
    {mass_increase::gamma, "Lorentz factor", "γ", kUnitless},
    {mass_increase::beta, "Speed parameter", "β", kUnitless},
    {mass_increase::mass, "Relativistic mass", "m", "kg"},
};

constexpr Description kMass{
    .subject = "Relativistic Mass",
    .headings = kMassHeadings,
    .keys = PromptKeys::any_key_leaves,
    .prompts = kMassPrompts,
    .results = kMassResults,
    .formula = relativistic_mass,
    .offered = mass_increase::mass,
    .constants = kLightConstants,
    .id = "relativity.mass",
    .formulas = kMassFormulas,
    .inputs = kMassInputs,
    .outputs = kMassOutputs,
};

constexpr Heading kDilationHeadings[] = {
    {5, kColumn, "Time dialation/Length Contraction - Assume you measure"},
    {6, kColumn, "the proper time and length (The proper frame is the one"},
    {7, kColumn, "at which object O is at rest). Frame S' is an inertial"},
    {8, kColumn, "reference frame in constant motion at velocity V."},
    {9, kColumn, "- You must enter To, v and x to find T and x'.", &ColourScheme::selected_text},
};
// Field column 43 follows the 33-character label that starts at 10; a longer label would run into
// the field. f1_as_enter makes F1 at the displacement accept the field, where the description's
// keys setting would otherwise leave the solver.
constexpr Prompt kDilationPrompts[] = {
    {11, kColumn, "Enter proper time in (seconds)  :", " s", dilation::proper_time},
    {.row = 12, .col = kColumn, .text = "Enter Velocity     (m/s)        :", .unit = " m/s",
     .slot = dilation::velocity, .within = &kBelowLight, .field_col = 43},
    {.row = 13, .col = kColumn, .text = "Enter X displacement in S Frame :", .unit = " m",
     .slot = dilation::displacement, .f1_as_enter = true},
};
constexpr ResultLine kDilationResults[] = {
    {15, kColumn, "Gamma           :", "", dilation::gamma, kBoxColour},
    {16, kColumn, "Speed Parameter :", "", dilation::beta, kBoxColour},
    {17, kColumn, "Time in S'      :", " seconds", dilation::time, kBoxColour},
    {18, kColumn, "Distance in S'  :", " meters", dilation::distance, kBoxColour},
};

constexpr std::string_view kDilationFormulas[] = {"t' = γ·(t - v·x/c²)", "x' = γ·(x - v·t)", "γ = 1/√(1 - β²)", "β = v/c"};
constexpr Named kDilationInputs[] = {
    {dilation::proper_time, "Time in S", "t", "s"},
    {dilation::velocity, "Velocity", "v", "m/s"},
    {dilation::displacement, "Position in S", "x", "m"},
};
constexpr Named kDilationOutputs[] = {
    {dilation::gamma, "Lorentz factor", "γ", kUnitless},
    {dilation::beta, "Speed parameter", "β", kUnitless},
    {dilation::time, "Time in S'", "t'", "s"},
    {dilation::distance, "Position in S'", "x'", "m"},
};

constexpr Description kDilation{
    .subject = "Time Dialation/Length Contraction in S'",
    .headings = kDilationHeadings,
    .keys = PromptKeys::any_key_leaves,
    .prompts = kDilationPrompts,
    .results = kDilationResults,
    .formula = lorentz_transformation,
    .offered = dilation::time,
    .constants = kInverseSquareConstants,
    .id = "relativity.dilation",
    .formulas = kDilationFormulas,
    .inputs = kDilationInputs,
    .outputs = kDilationOutputs,
};

constexpr Heading kAdditionHeadings[] = {
    {6, kColumn, "Theory of addition of velocities in one direction"},
    {7, kColumn, "according to the theory of relativity. This gives"},
    {8, kColumn, "the speed of an object relative to Frame S at rest."},
};
// Neither prompt sets within, so the field itself does not hold the velocities to a range. By the
// relativistic law 0.5c and 0.5c give 1.0c / 1.25 = 0.8c, not c.
constexpr Prompt kAdditionPrompts[] = {
    {10, kColumn, "Enter velocity of the moving object (m/s)  : ", " m/s", addition::object},
    {11, kColumn, "Enter velocity of object moving away (m/s) : ", " m/s", addition::frame},
};
constexpr ResultLine kAdditionResults[] = {
    {13, kColumn, "Velocity relative to frame S at rest        :", " m/s", 0, kBoxColour}};

constexpr std::string_view kAdditionFormulas[] = {"w = (u + v)/(1 + u·v/c²)"};
constexpr Named kAdditionInputs[] = {
    {addition::object, "Velocity of the moving object", "u", "m/s"},
    {addition::frame, "Velocity of the frame moving away", "v", "m/s"},
};
constexpr Named kAdditionOutputs[] = {
    {0, "Velocity relative to frame S", "w", "m/s"},
};

constexpr Description kAddition{
    .subject = "Relativistic Velocity Law",
    .headings = kAdditionHeadings,
    .keys = PromptKeys::any_key_leaves,
    .prompts = kAdditionPrompts,
    .results = kAdditionResults,
    .formula = velocity_addition,
    .constants = kInverseSquareConstants,
    .id = "relativity.velocity-addition",
    .formulas = kAdditionFormulas,
    .inputs = kAdditionInputs,
    .outputs = kAdditionOutputs,
};

constexpr Heading kTotalHeadings[] = {
    {6, kColumn, "This function calculates the TOTAL ENERGY"},
    {7, kColumn, "at relativistic Speeds."},
    {8, kColumn, "Formula: E^2 = (gamma*m*v*c)^2 + (m*c^2)^2"},
};
constexpr Prompt kTotalPrompts[] = {
    {10, kColumn, "Enter Rest Mass   (kg)  :", " kg", total::mass},
    {11, kColumn, "Enter Velocity   (m/s)  :", " m/s", total::velocity},
};
constexpr ResultLine kTotalResults[] = {{14, kColumn, "Total Energy : ", " Joules", 0, kBoxColour}};

constexpr std::string_view kTotalFormulas[] = {"E² = (γ·m0·v·c)² + (m0·c²)²", "E = γ·m0·c²"};
constexpr Named kTotalInputs[] = {
    {total::mass, "Rest mass", "m0", "kg"},
    {total::velocity, "Velocity", "v", "m/s"},
};
constexpr Named kTotalOutputs[] = {
    {0, "Total energy", "E", "J"},
};

constexpr Description kTotal{
    .subject = "Total Energy",
    .headings = kTotalHeadings,
    .keys = PromptKeys::any_key_leaves,
    .prompts = kTotalPrompts,
    .results = kTotalResults,
    .formula = total_energy,
    .constants = kLightSquaredConstants,
    .id = "relativity.total-energy",
    .formulas = kTotalFormulas,
    .inputs = kTotalInputs,
    .outputs = kTotalOutputs,
};

constexpr Heading k3dHeadings[] = {
    {6, kColumn, "This function calculates the relativistic velocity"},
    {7, kColumn, "in a 3d frame."},
    {8, kColumn, "Formulas: See display formulas."},
};
constexpr Prompt k3dPrompts[] = {
    {10, kColumn, "Velocity of moving frame       (m/s)  :", " m/s", frame3d::frame},
    {11, kColumn, "Velocity in x of moving object (m/s)  :", " m/s", frame3d::ux},
    {12, kColumn, "Velocity in y of moving object (m/s)  :", " m/s", frame3d::uy},
    {13, kColumn, "Velocity in z of moving object (m/s)  :", " m/s", frame3d::uz},
};
constexpr ResultLine k3dResults[] = {
    {15, kColumn, "Velocity of object in x relative to S': ", " m/s", frame3d::x, kBoxColour},
    {16, kColumn, "Velocity of object in y relative to S': ", " m/s", frame3d::y, kBoxColour},
    {17, kColumn, "Velocity of object in z relative to S': ", " m/s", frame3d::z, kBoxColour},
};

constexpr std::string_view k3dFormulas[] = {"ux' = (ux - V)/(1 - ux·V/c²)", "uy' = uy·√(1 - V²/c²)/(1 - ux·V/c²)", "uz' = uz·√(1 - V²/c²)/(1 - ux·V/c²)"};
constexpr Named k3dInputs[] = {
    {frame3d::frame, "Velocity of the moving frame", "V", "m/s"},
    {frame3d::ux, "Velocity in x", "ux", "m/s"},
    {frame3d::uy, "Velocity in y", "uy", "m/s"},
    {frame3d::uz, "Velocity in z", "uz", "m/s"},
};
constexpr Named k3dOutputs[] = {
    {frame3d::x, "Velocity in x relative to S'", "ux'", "m/s"},
    {frame3d::y, "Velocity in y relative to S'", "uy'", "m/s"},
    {frame3d::z, "Velocity in z relative to S'", "uz'", "m/s"},
};

constexpr Description k3d{
    .subject = "Relativistic Velocity for a 3d Frame",
    .headings = k3dHeadings,
    .keys = PromptKeys::any_key_leaves,
    .prompts = k3dPrompts,
    .results = k3dResults,
    .formula = velocity_in_3d_frame,
    .ending = {Ending::another, &ColourScheme::selected_text},
    .constants = kInverseSquareConstants,
    .id = "relativity.velocity-3d",
    .formulas = k3dFormulas,
    .inputs = k3dInputs,
    .outputs = k3dOutputs,
};

constexpr Heading kDopplerHeadings[] = {
    {5, kColumn, "The function calculates the doppler effect at"},
    {6, kColumn, "relativistic and classical speeds.  The Source"},
    {7, kColumn, "MOVING AWAY is entered as a '+' POSITIVE velocity"},
    {8, kColumn, "and source MOVING TOWARD the observer is entered"},
    {9, kColumn, "as a NEGATIVE velocity. Also ENTER the measured"},
    {10, kColumn, "frequency of the moving source."},
    {11, kColumn, "This function only considers a 1 dimensional component."},
    {12, kColumn, "It also calculates the transverse doppler effect."},
};
// A negative velocity is valid input here, for an approaching source. That rules out kBelowLight
// as a within range, since its lower bound of 0 would turn such values away.
constexpr Prompt kDopplerPrompts[] = {
    {14, kColumn, "Enter Moving source velocity          (m/s) :", " m/s", doppler::velocity},
    {15, kColumn, "Enter frequency measured in your frame (HZ) :", " Hz", doppler::frequency},
};
constexpr ResultLine kDopplerResults[] = {
    {17, kColumn, "Proper Frequency of object : ", " Hz", doppler::proper, kBoxColour},
    {18, kColumn, "Transverse Doppler Effect  : ", " Hz", doppler::transverse, kBoxColour},
};

constexpr std::string_view kDopplerFormulas[] = {"f0 = f/√((c - v)/(c + v))   (v > 0: the source moving away)", "fT = f0·√(1 - v²/c²)"};
constexpr Named kDopplerInputs[] = {
    {doppler::velocity, "Source velocity", "v", "m/s"},
    {doppler::frequency, "Measured frequency", "f", "Hz"},
};
constexpr Named kDopplerOutputs[] = {
    {doppler::proper, "Proper frequency", "f0", "Hz"},
    {doppler::transverse, "Transverse Doppler frequency", "fT", "Hz"},
};

constexpr Description kDoppler{
    .subject = "Doppler Shift",
    .headings = kDopplerHeadings,
    .keys = PromptKeys::any_key_leaves,
    .prompts = kDopplerPrompts,
    .results = kDopplerResults,
    .formula = doppler_shift,
    .offered = doppler::proper,
    .constants = kInverseSquareConstants,
    .id = "relativity.doppler",
    .formulas = kDopplerFormulas,
    .inputs = kDopplerInputs,
    .outputs = kDopplerOutputs,
};

constexpr Heading kAccelerationHeadings[] = {
    {5, kColumn, "An inertial reference frame is considered to have"},
    {6, kColumn, "constant velocity BUT the object we are considering"},
    {7, kColumn, "may be accelerating with reference to that frame."},
    {8, kColumn, "The acceleration of that moving object can be calculated."},
};
// The velocity of the particle is needed as well as that of the frame: unlike in classical
// physics, the acceleration seen from another inertial frame depends on both.
constexpr Prompt kAccelerationPrompts[] = {
    {12, kColumn, "Enter Velocity of moving reference frame (m/s) :", " m/s", acceleration::frame},
    {13, kColumn, "Enter Velocity of particle               (m/s) :", " m/s", acceleration::particle},
    {14, kColumn, "Enter Accleration of particle           (m/s²) :", " m/s²", acceleration::acceleration},
};
constexpr ResultLine kAccelerationResults[] = {
    {17, kColumn, "Relativistic Accleration   : ", " m/s²", 0, kBoxColour}};

constexpr std::string_view kAccelerationFormulas[] = {"a' = a·(1 - V²/c²)^(3/2)/(1 - u·V/c²)^3"};
constexpr Named kAccelerationInputs[] = {
    {acceleration::frame, "Velocity of the moving frame", "V", "m/s"},
    {acceleration::particle, "Velocity of the particle", "u", "m/s"},
    {acceleration::acceleration, "Acceleration", "a", "m/s²"},
};
constexpr Named kAccelerationOutputs[] = {
    {0, "Relativistic acceleration", "a'", "m/s²"},
};

constexpr Description kAcceleration{
    .subject = "Relativistic Acceleration",
    .headings = kAccelerationHeadings,
    .keys = PromptKeys::any_key_leaves,
    .prompts = kAccelerationPrompts,
    .results = kAccelerationResults,
    .formula = relativistic_acceleration,
    .constants = kInverseSquareConstants,
    .id = "relativity.acceleration",
    .formulas = kAccelerationFormulas,
    .inputs = kAccelerationInputs,
    .outputs = kAccelerationOutputs,
};

// The ten solvers stand before the tools and the way out. Each label is typed again beside the
// subject in the description, so renaming a solver takes both; only the Lorentz label differs from
// its subject.
constexpr TopicItem kItems[] = {
    solver_item("Kinetic Energy", kKinetic),
    solver_item("Momentum", kMomentum),
    solver_item("Calculate Lorentz Factor", kLorentz),
    solver_item("Relativistic Mass", kMass),
    solver_item("Time Dialation/Length Contraction in S'", kDilation),
    solver_item("Relativistic Velocity Law", kAddition),
    solver_item("Total Energy", kTotal),
    solver_item("Relativistic Velocity for a 3d Frame", k3d),
    solver_item("Doppler Shift", kDoppler),
    solver_item("Relativistic Acceleration", kAcceleration),
    calculator_item("SV Calculator"),
    conversion_item("Conversion Utility"),
    leave_item("Return to main menu"),
};

}  // namespace

// No notice: the MESSAGES line is left clear while the menu waits.
constexpr TopicMenu kMenu{
    .section_title = "> RELATIVITY <",
    .notice = {},
    .top = 6,
    .left = 17,
    .title = "Select Function",
    .items = kItems,
    .id = "relativity",
};

}  // namespace relativity

// Refers to the same constant table that relativity_menu runs, so a change of an item reaches
// both. The table has static storage, so the reference stays valid.
const TopicMenu& relativity_topic() { return relativity::kMenu; }
