// Physics - Level 1: the topic menu and its six solvers, each a description
// over the formulas of physics_level1_formulas.h.
#include "topics/physics_level1.h"

#include "topics/physics_level1_formulas.h"
#include "topics/physics_level1_info.h"
#include "topics/topic_menu.h"

namespace physics_level1 {

using namespace solver;

namespace {

constexpr Colour kBoxColour = &ColourScheme::menu_box;

// Newton, momentum and Hooke: headings, prompts and results at column 10.
constexpr int kColumn = 10;

constexpr Heading kNewtonHeadings[] = {
    {5, kColumn, "Newtons Second Law -> F = ma"},
    {6, kColumn, "Force = Mass times Acceleration"},
};
constexpr std::string_view kNewtonItems[] = {"Force", "Mass", "Acceleration", "Exit to previous menu"};
constexpr Quantity kNewtonQuantities[] = {
    {{"SOLVE FOR FORCE", 49}, {12, kColumn, "Enter Force   (Newtons)  :", " N"}, {14, kColumn, "Force        :", " Newtons"}},
    {{"SOLVE FOR MASS", 47}, {10, kColumn, "Enter Mass    (Kilograms):", " kg"}, {17, kColumn, "Mass         :", " kg"}},
    {{"SOLVE FOR ACCELERATION", 48},
     {.row = 11, .col = kColumn, .text = "Enter acceleration (9.8) :", .unit = " m/s²",
      .given = DefaultField{37, kGravity, "-9.8 m/s²"}},  // gravity, pointing down
     {14, kColumn, "Acceleration :", " m/s²"}},
};
constexpr VariableMenu kNewtonMenu = variable_menu(kNewtonItems, kNewtonQuantities,
    {.row = 5, .col = 49, .title = "Variable to Solve", .clear_bottom = 21, .clear_left = 49, .caption_row = 6});
constexpr Constant kNewtonConstants[] = {{"Acceleration of gravity (default)", kGravity, "m/s²"}};

constexpr std::string_view kNewtonFormulas[] = {"F = m·a"};
constexpr Named kNewtonNames[] = {
    {newton::force, "Force", "F", "N", "F = m·a"},
    {newton::mass, "Mass", "m", "kg", "m = F/a"},
    {newton::acceleration, "Acceleration", "a", "m/s²", "a = F/m"},
};

constexpr Description kNewton{
    .subject = "Newtons Second Law",
    .info = newton_info,
    .headings = kNewtonHeadings,
    .menu = &kNewtonMenu,
    .quantities = kNewtonQuantities,
    .formula = newtons_second_law,
    .constants = kNewtonConstants,
    .id = "physics1.newton",
    .formulas = kNewtonFormulas,
    .inputs = kNewtonNames,
};

constexpr Heading kMomentumHeadings[] = {{5, kColumn, "Simple Momentum   --> P = mv"}};
constexpr std::string_view kMomentumItems[] = {"Momentum", "Mass", "Velocity", "Exit Selection"};
constexpr Quantity kMomentumQuantities[] = {
    {{"SOLVE FOR MOMENTUM", 49}, {12, kColumn, "Enter momentum (kg · m/s) :", " kg·m/s"},
     {14, kColumn, "Momentum         :", " Kg · m/s"}},
    {{"SOLVE FOR MASS", 52}, {10, kColumn, "Enter Mass    (Kilograms) :", " kg"}, {17, kColumn, "Mass             :", " kg"}},
    {{"SOLVE FOR VELOCITY", 49}, {11, kColumn, "Enter velocity      (m/s) :", " m/s"},
     {14, kColumn, "Velocity         :", " m/s"}},
};
constexpr VariableMenu kMomentumMenu = variable_menu(kMomentumItems, kMomentumQuantities,
    {.row = 5, .col = 49, .title = "Select", .clear_bottom = 10, .clear_left = 49, .caption_row = 6});

constexpr std::string_view kMomentumFormulas[] = {"p = m·v"};
constexpr Named kMomentumNames[] = {
    {momentum::momentum, "Momentum", "p", "kg·m/s", "p = m·v"},
    {momentum::mass, "Mass", "m", "kg", "m = p/v"},
    {momentum::velocity, "Velocity", "v", "m/s", "v = p/m"},
};

constexpr Description kMomentum{
    .subject = "Momentum",
    .info = momentum_info,
    .headings = kMomentumHeadings,
    .keys = PromptKeys::any_key_leaves,
    .menu = &kMomentumMenu,
    .quantities = kMomentumQuantities,
    .formula = simple_momentum,
    .id = "physics1.momentum",
    .formulas = kMomentumFormulas,
    .inputs = kMomentumNames,
};

constexpr Heading kHookeHeadings[] = {{5, kColumn, "This function solves Hooke's Law :"}, {6, kColumn, "F = -kx"}};
constexpr std::string_view kHookeItems[] = {"Force", "Spring Constant", "Distance", "Exit to previous menu"};
constexpr Quantity kHookeQuantities[] = {
    {{"SOLVE FOR FORCE", 50}, {9, kColumn, "Enter Force         (Newtons)    :", " N"},
     {.row = 14, .col = kColumn, .label = "Force            :", .unit = " Newtons", .colour = kBoxColour}},
    {{"SOLVE FOR SPRING CONSTANT", 47}, {10, kColumn, "Spring Constant         (N/m)    :", " N/m"},
     {14, kColumn, "Spring Constant  :", " N/m"}},
    {{"SOLVE FOR DISTANCE", 49}, {11, kColumn, "Enter Distance        (meters)   :", " m"},
     {14, kColumn, "Distance         :", " meters"}},
};
constexpr VariableMenu kHookeMenu = variable_menu(kHookeItems, kHookeQuantities,
    {.row = 6, .col = 49, .title = "Variable to Solve", .clear_bottom = 10, .clear_left = 49, .caption_row = 5});

constexpr std::string_view kHookeFormulas[] = {"F = -k·x"};
constexpr Named kHookeNames[] = {
    {hooke::force, "Force", "F", "N", "F = -k·x"},
    {hooke::spring_constant, "Spring constant", "k", "N/m", "k = -F/x"},
    {hooke::distance, "Distance", "x", "m", "x = -F/k"},
};

constexpr Description kHooke{
    .subject = "Hooke's Law",
    .info = hooke_info,
    .headings = kHookeHeadings,
    .menu = &kHookeMenu,
    .quantities = kHookeQuantities,
    .formula = hookes_law,
    .id = "physics1.hooke",
    .formulas = kHookeFormulas,
    .inputs = kHookeNames,
};

// Wave numbers, wave velocity and circular motion: prompts and results at column 5.
constexpr Heading kWaveNumbersHeadings[] = {{5, kCentred, "█ Traveling Sinusoidal Waves █"}};
// One entry is enough, as the four results follow from the wavelength and the speed of light.
constexpr Prompt kWaveNumbersPrompts[] = {{8, 5, "Enter wavelength (meters) :", " meters", waves::wavelength}};
// The labels carry the formulas, so they must change with them. A wavelength of 0.5 m gives a wave
// number of 2 per metre and an angular one of about 12.57. The frequency is that of a wave moving
// at the speed of light, here about 6e8 cycles per second, and the period is its reciprocal.
constexpr ResultLine kWaveNumbersResults[] = {
    {10, 5, "Wave Number             1/lambda =", " m^-1", waves::wave_number, kBoxColour},
    {11, 5, "Angular Wave Number   2*π/lambda =", " radian/meter", waves::angular_wave_number, kBoxColour},
    {12, 5, "Frequency               c/lambda =", " cycles/sec", waves::frequency, kBoxColour},
    {13, 5, "Period                       1/f =", " seconds", waves::period, kBoxColour},
};
constexpr Constant kWaveConstants[] = {{"2π", kTwoPi, ""}, {"Speed of light c", kSpeedOfLight, "m/s"}};

constexpr std::string_view kWaveNumbersFormulas[] = {
    "σ = 1/λ", "k = 2·π/λ", "f = c/λ   (c the speed of light: a light wave)", "T = 1/f",
};
constexpr Named kWaveNumbersInputs[] = {{waves::wavelength, "Wavelength", "λ", "m"}};
constexpr Named kWaveNumbersOutputs[] = {
    {waves::wave_number, "Wave number", "σ", "1/m"},
    {waves::angular_wave_number, "Angular wave number", "k", "rad/m"},
    {waves::frequency, "Frequency", "f", "Hz"},
    {waves::period, "Period", "T", "s"},
};

constexpr Description kWaveNumbers{
    .subject = "Traveling Waves",
    .info = wave_numbers_info,
    .headings = kWaveNumbersHeadings,
    .prompts = kWaveNumbersPrompts,
    .results = kWaveNumbersResults,
    .formula = wave_numbers,
    .error_at = {10, 5},
    .ending = kAskAnother,
    .constants = kWaveConstants,
    .id = "physics1.wave-numbers",
    .formulas = kWaveNumbersFormulas,
    .inputs = kWaveNumbersInputs,
    .outputs = kWaveNumbersOutputs,
};

constexpr Heading kWaveVelocityHeadings[] = {{6, kCentred, "█ Wave velocity along a string █", &ColourScheme::menu_text}};
// The density has to come before the mass, because the mass prompt is asked when the density
// entered is exactly 0. Typing 0.005 for the density skips it, while typing 0 brings it up. The
// length is asked in both cases. The hint of the density prompt has the same position as the
// length prompt, row 10, so the two cannot be on the screen together.
constexpr Prompt kWaveVelocityPrompts[] = {
    {8, 5, "Enter String Tension (newtons)       :", " Newtons", string_wave::tension},
    {.row = 9, .col = 5, .text = "Enter linear density         (kg/m)  :", .unit = " kg/m", .slot = string_wave::density,
     .hint = {10, 5, "(Enter 0 if you wish to calculate the linear Density)"}},
    {10, 5, "Enter length of string (meters)      :", " meters", string_wave::length},
    {.row = 11, .col = 5, .text = "Enter mass of string   (kg)          :", .unit = " kg", .slot = string_wave::mass,
     .asked_when = [](const Values& x) { return x[string_wave::density] == 0.0; }},
};
// The order of the array is not the order on the screen: the linear density is listed third but
// stands on row 17, below the travel time on row 16. The slot chooses the value and the row its
// place, so both must be kept right when a line is moved.
constexpr ResultLine kWaveVelocityResults[] = {
    {14, 5, "Wave Velocity         =", " m/s", string_wave::velocity},
    {15, 5, "Mass of string        =", " kg", string_wave::string_mass},
    {17, 5, "Linear Density        =", " kg/m", string_wave::linear_density},
    {16, 5, "Travel time of pulse  =", " sec", string_wave::travel_time},
};

constexpr std::string_view kWaveVelocityFormulas[] = {
    "v = √(F/μ)", "μ = m/L   (when the linear density is given as 0)", "m = μ·L", "t = L/v",
};
constexpr Named kWaveVelocityInputs[] = {
    {string_wave::tension, "String tension", "F", "N"},
    {string_wave::density, "Linear density", "μ", "kg/m"},
    {string_wave::length, "Length of string", "L", "m"},
    {string_wave::mass, "Mass of string", "m", "kg"},
};
constexpr Named kWaveVelocityOutputs[] = {
    {string_wave::velocity, "Wave velocity", "v", "m/s"},
    {string_wave::string_mass, "Mass of string", "m", "kg"},
    {string_wave::travel_time, "Travel time of pulse", "t", "s"},
    {string_wave::linear_density, "Linear density", "μ", "kg/m"},
};

constexpr Description kWaveVelocity{
    .subject = "Wave Velocity",
    .info = wave_velocity_info,
    .info_row = 3,
    .headings = kWaveVelocityHeadings,
    .prompts = kWaveVelocityPrompts,
    .results = kWaveVelocityResults,
    .formula = wave_velocity_on_string,
    .error_at = {14, 5},
    .ending = kAskAnother,
    .id = "physics1.wave-velocity",
    .formulas = kWaveVelocityFormulas,
    .inputs = kWaveVelocityInputs,
    .outputs = kWaveVelocityOutputs,
};

constexpr Heading kCircularHeadings[] = {{5, kCentred, "█ Uniform Circular Motion █"}};
// The slots name the values for the formula, so the velocity and the radius must keep theirs even
// if the rows are swapped.
constexpr Prompt kCircularPrompts[] = {
    {8, 5, "Enter velocity  (m/s)       :", " m/s", circular::velocity},
    {9, 5, "Enter radius of arc (meters):", " m", circular::radius},
};
// The formula has a single answer, so no slot is named and the member keeps its default.
constexpr ResultLine kCircularResults[] = {{14, 5, "Acceleration   :", " m/s²"}};

constexpr std::string_view kCircularFormulas[] = {"a = v²/r"};
constexpr Named kCircularInputs[] = {
    {circular::velocity, "Velocity", "v", "m/s"},
    {circular::radius, "Radius of arc", "r", "m"},
};
constexpr Named kCircularOutputs[] = {{0, "Centripetal acceleration", "a", "m/s²"}};

constexpr Description kCircularMotion{
    .subject = "Uniform Circular Motion",
    .info = circular_motion_info,
    .info_row = 5,
    .headings = kCircularHeadings,
    .keys = PromptKeys::info_at_first,
    .prompts = kCircularPrompts,
    .results = kCircularResults,
    .formula = uniform_circular_motion,
    .error_at = {14, 5},
    .id = "physics1.circular-motion",
    .formulas = kCircularFormulas,
    .inputs = kCircularInputs,
    .outputs = kCircularOutputs,
};

// The star in a text is plain data: it has to be set by hand for a solver whose description has
// .info, as the six here do. The other items begin with a blank so that the names line up behind
// the stars.
constexpr TopicItem kItems[] = {
    solver_item("*Newtons Second Law", kNewton),
    solver_item("*Momentum", kMomentum),
    solver_item("*Hooke's Law", kHooke),
    solver_item("*Wave Numbers", kWaveNumbers),
    solver_item("*Wave Velocity along a string", kWaveVelocity),
    solver_item("*Uniform Circular Motion", kCircularMotion),
    conversion_item(" Conversion Utility"),
    calculator_item(" SV Calculator"),
    leave_item(" Return to main menu"),
};

}  // namespace

constexpr TopicMenu kMenu{
    .section_title = "> PHYSICS - LEVEL 1 <",
    .notice = "The selections with the '*' have an info screen.",
    .notice_colour = &ColourScheme::menu_text,
    .top = 7,
    .left = 26,
    .columns = 1,
    .title = "Select Option",
    .items = kItems,
    .id = "physics1",
};

}  // namespace physics_level1

// Gives out the same constant that physics_level1_menu runs, so a list of topics and the menu
// itself show the same items. It has static storage, and the reference does not expire.
const TopicMenu& physics_level1_topic() { return physics_level1::kMenu; }
