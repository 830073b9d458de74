// Optics: the topic menu and its five solvers, each a description over the
// formulas of optics_formulas.h. None has an information screen.
#include "topics/optics.h"

#include "topics/optics_formulas.h"
#include "topics/reflection_angle.h"
#include "topics/topic_menu.h"

namespace optics {

using namespace solver;

namespace {

constexpr Colour kBoxColour = &ColourScheme::menu_box;

// Shared by the critical angle and Brewster's angle, which both turn radians into degrees.
constexpr Constant kDegreesConstant[] = {{"Degrees per radian", kDegreesPerRadian, "deg/rad"}};

// The critical angle and Brewster's angle share their flow; the subject
// heads the answer.
constexpr Heading kCriticalHeadings[] = {
    {5, 5, "Calculate the critical angle for"},
    {6, 5, "total internal reflection if a ray"},
    {7, 5, "is in medium 1 moving into medium 2."},
};
constexpr Heading kBrewsterHeadings[] = {
    {5, 5, "Calculate Brewsters angle using Brewster's"},
    {6, 5, "Law. The reflected ray will contain no"},
    {7, 5, "parallel component and is thus polarized."},
};
// The slots follow the order in which the formulas return the angle: radians first, then degrees.
// Both descriptions put their error line on row 17, just above these rows.
constexpr ResultLine kAngleResults[] = {
    {18, 10, "Radians :", " rads", reflection::radians},
    {19, 10, "Degrees :", " deg", reflection::degrees},
};

// The flow picks the indexes from its material menu; the catalogue takes them as numbers.
constexpr Named kIndexInputs[] = {
    {reflection::n1, "Index of medium 1", "n1", kUnitless},
    {reflection::n2, "Index of medium 2", "n2", kUnitless},
};
constexpr std::string_view kCriticalFormulas[] = {"sin θc = n2/n1", "θc = asin(n2/n1), for n2 < n1"};
constexpr Named kCriticalOutputs[] = {
    {reflection::radians, "Critical angle", "θc", "rad"},
    {reflection::degrees, "Critical angle in degrees", "θc", "°"},
};
constexpr std::string_view kBrewsterFormulas[] = {"tan θB = n2/n1", "θB = atan(n2/n1)"};
constexpr Named kBrewsterOutputs[] = {
    {reflection::radians, "Brewster angle", "θB", "rad"},
    {reflection::degrees, "Brewster angle in degrees", "θB", "°"},
};

constexpr Description kCriticalAngle{
    .subject = "Critical angle",
    .headings = kCriticalHeadings,
    .results = kAngleResults,
    .formula = critical_angle,
    .error_at = {17, 5},
    .ending = kAskAnother,
    .constants = kDegreesConstant,
    .flow = reflection_angle_flow,
    .id = "optics.critical-angle",
    .formulas = kCriticalFormulas,
    .inputs = kIndexInputs,
    .outputs = kCriticalOutputs,
};

constexpr Description kBrewsterAngle{
    .subject = "Brewsters angle",
    .headings = kBrewsterHeadings,
    .results = kAngleResults,
    .formula = brewster_angle,
    .error_at = {17, 5},
    .ending = kAskAnother,
    .constants = kDegreesConstant,
    .flow = reflection_angle_flow,
    .id = "optics.brewster",
    .formulas = kBrewsterFormulas,
    .inputs = kIndexInputs,
    .outputs = kBrewsterOutputs,
};

// Double slit: labels at column 10, their values at column 42.
constexpr int kValueCol = 42;
constexpr Heading kInterferenceHeadings[] = {
    {5, 10, "Calculate linear and angular distance between"},
    {6, 10, "maximum and minimum interference patterns (m=1)."},
};
// The slots must agree with those double_slit reads. The entries are judged together by the
// formula, since whether a wavelength is acceptable depends on the slit distance.
constexpr Prompt kInterferencePrompts[] = {
    {8, 10, "Enter distance between slits  :", " meters", interference::slit_distance},
    {9, 10, "Enter distance to Screen      :", " meters", interference::screen_distance},
    {10, 10, "Enter Wavelength              :", " meters", interference::wavelength},
};
// Fills in what the six lines share. The fixed value column lines the numbers up whatever the
// label, which matters for the degree lines, whose label is empty.
constexpr ResultLine interference_line(int row, std::string_view label, std::string_view unit, std::size_t slot) {
    return {.row = row, .col = 10, .label = label, .unit = unit, .slot = slot, .colour = kBoxColour,
            .value_col = kValueCol};
}
// double_slit returns six numbers in the order of the result slots, with the degrees right behind
// their radians. The slot on a line picks the number, so lines may be moved, but a slot must not
// be changed without the formula.
constexpr ResultLine kInterferenceResults[] = {
    interference_line(14, "Angular displacement of max :", " radians", interference::max_angle),
    interference_line(15, "", " deg", interference::max_degrees),
    interference_line(16, "Angular displacement of min :", " radians", interference::min_angle),
    interference_line(17, "", " deg", interference::min_degrees),
    interference_line(18, "Linear displacement of max  :", " meters", interference::max_distance),
    interference_line(19, "Linear displacement of min  :", " meters", interference::min_distance),
};
constexpr Constant kInterferenceConstants[] = {{"Order of the first minimum", kHalfOrder, ""},
                                               {"Degrees per radian", kDegreesPerRadian, "deg/rad"}};

constexpr std::string_view kInterferenceFormulas[] = {
    "d·sin θmax = λ   (the first bright fringe beside the centre)", "d·sin θmin = λ/2   (the first dark fringe)",
    "ymax = L·tan θmax = λ·L/√(d² - λ²)", "ymin = L·tan θmin = (λ/2)·L/√(d² - λ²/4)"};
constexpr Named kInterferenceInputs[] = {
    {interference::slit_distance, "Distance between slits", "d", "m"},
    {interference::screen_distance, "Distance to screen", "L", "m"},
    {interference::wavelength, "Wavelength", "λ", "m"},
};
constexpr Named kInterferenceOutputs[] = {
    {interference::max_angle, "Angular displacement of max", "θmax", "rad"},
    {interference::max_degrees, "Angular displacement of max in degrees", "θmax", "°"},
    {interference::min_angle, "Angular displacement of min", "θmin", "rad"},
    {interference::min_degrees, "Angular displacement of min in degrees", "θmin", "°"},
    {interference::max_distance, "Linear displacement of max", "ymax", "m"},
    {interference::min_distance, "Linear displacement of min", "ymin", "m"},
};

constexpr Description kInterference{
    .subject = "Interference Patterns",
    .headings = kInterferenceHeadings,
    .keys = PromptKeys::only_escape_leaves,
    .prompts = kInterferencePrompts,
    .results = kInterferenceResults,
    .formula = double_slit,
    .box_at = {10, 19},
    .ending = kAskAnother,
    .constants = kInterferenceConstants,
    .box_frame = &ColourScheme::menu_text,
    .id = "optics.interference",
    .formulas = kInterferenceFormulas,
    .inputs = kInterferenceInputs,
    .outputs = kInterferenceOutputs,
};

constexpr Heading kRayleighHeadings[] = {
    {5, 5, "Rayleighs Criterion for resolvability is"},
    {6, 5, "used to calculate the angle of resolution,"},
    {7, 5, "lens diameter or wavelength of light."},
};
constexpr std::string_view kRayleighItems[] = {"Wavelength", "Lens diameter", "Angular Separation", "Exit Menu"};
constexpr ResultLine kAngstromLine[] = {
    {16, 5, "                    ", " Angstroms", rayleigh::angstroms}};
constexpr ResultLine kSeparationDegreesLine[] = {
    {.row = 16, .col = 5, .label = "", .unit = " degrees", .slot = rayleigh::degrees, .colour = kBoxColour, .value_col = 34}};
constexpr Quantity kRayleighQuantities[] = {
    {{"SOLVE FOR WAVELENGTH", 49}, {9, 5, "Enter wavelength   (meters) :", " m"},
     {15, 5, "Wavelength         :", " m"}, kAngstromLine},
    {{"SOLVE FOR LENS DIAMETER", 48}, {10, 5, "Diameter of lens   (meters) :", " m"},
     {16, 5, "Diameter of lens   :", " m"}},
    {{"SOLVE FOR SEPARATION", 49}, {11, 5, "Object Separation  (rad)    :", " rad"},
     {.row = 15, .col = 5, .label = "Angle of Resolution         :", .unit = " radians", .colour = kBoxColour,
      .value_col = 34, .label_colour = kBoxColour},
     kSeparationDegreesLine},
};
constexpr VariableMenu kRayleighMenu = variable_menu(kRayleighItems, kRayleighQuantities,
    {.row = 5, .col = 49, .title = "Solve Variable", .clear_bottom = 10, .clear_left = 49, .caption_row = 5});
constexpr Constant kRayleighConstants[] = {
    {"Rayleigh's factor", kRayleighFactor, ""},
    {"1/1.22", kOneOverRayleighFactor, ""},
    {"Degrees per radian", kDegreesPerRadian, "deg/rad"},
    {"Angstroms per meter", kAngstromsPerMetre, "Å/m"},
};

constexpr std::string_view kRayleighFormulas[] = {"θ = 1.22·λ/D"};
constexpr Named kRayleighInputs[] = {
    {rayleigh::wavelength, "Wavelength", "λ", "m", "λ = θ·D/1.22"},
    {rayleigh::diameter, "Lens diameter", "D", "m", "D = 1.22·λ/θ"},
    {rayleigh::separation, "Angular separation", "θ", "rad", "θ = 1.22·λ/D"},
};
constexpr Named kRayleighOutputs[] = {
    {rayleigh::angstroms, "Wavelength in angstroms", "λ", "Å"},
    {rayleigh::degrees, "Angular separation in degrees", "θ", "°"},
};

constexpr Description kRayleigh{
    .subject = "Rayleigh's Criterion",
    .headings = kRayleighHeadings,
    .keys = PromptKeys::any_key_leaves,
    .menu = &kRayleighMenu,
    .quantities = kRayleighQuantities,
    .formula = rayleigh_solver,
    .constants = kRayleighConstants,
    .id = "optics.rayleigh",
    .formulas = kRayleighFormulas,
    .inputs = kRayleighInputs,
    .outputs = kRayleighOutputs,
};

constexpr Heading kSpeedHeadings[] = {
    {5, 5, "Solve for the speed of light in a medium"},
    {6, 5, "or the index of refraction given the,"},
    {7, 5, "speed of light in a medium."},
};
constexpr std::string_view kSpeedItems[] = {"Index of Refraction", "Speed of light in medium", "Exit Menu"};
constexpr Quantity kSpeedQuantities[] = {
    {{"SOLVE FOR INDEX", 52}, {10, 5, "Enter Index     :", ""}, {15, 5, "Index of Refraction      :", ""}},
    {{"SOLVE FOR SPEED", 52}, {9, 5, "Enter speed in medium  (m/s) :", " m/s"},
     {15, 5, "Speed of Light in Medium :", " m/s"}},
};
constexpr VariableMenu kSpeedMenu = variable_menu(kSpeedItems, kSpeedQuantities,
    {.row = 5, .col = 49, .title = "Solve Variable", .clear_bottom = 8, .clear_left = 49, .caption_row = 5});
constexpr Constant kSpeedConstants[] = {{"Speed of light in vacuum c", kSpeedOfLight, "m/s"}};

constexpr std::string_view kSpeedFormulas[] = {"v = c/n"};
constexpr Named kSpeedInputs[] = {
    {medium::index, "Index of refraction", "n", kUnitless, "n = c/v"},
    {medium::speed, "Speed of light in medium", "v", "m/s", "v = c/n"},
};

constexpr Description kSpeedInMedium{
    .subject = "Speed of light in medium",
    .headings = kSpeedHeadings,
    .keys = PromptKeys::any_key_leaves,
    .menu = &kSpeedMenu,
    .quantities = kSpeedQuantities,
    .formula = speed_in_medium,
    .error_at = {15, 5},
    .constants = kSpeedConstants,
    .id = "optics.speed-in-medium",
    .formulas = kSpeedFormulas,
    .inputs = kSpeedInputs,
};

// The five solvers come first, then the shared conversion tool and the way out. An entry ties the
// menu text to a description, so a new solver needs both.
constexpr TopicItem kItems[] = {
    solver_item("Total Internal Reflection", kCriticalAngle),
    solver_item("Brewsters Law", kBrewsterAngle),
    solver_item("Interference Patterns", kInterference),
    solver_item("Rayleigh's Criterion", kRayleigh),
    solver_item("Speed of light in medium", kSpeedInMedium),
    conversion_item("Conversion Utility"),
    leave_item("Return to main menu"),
};

}  // namespace

// No notice: the MESSAGES line is cleared whenever the menu comes back.
constexpr TopicMenu kMenu{
    .section_title = "> OPTICS <",
    .notice = "",
    .top = 7,
    .left = 24,
    .columns = 1,
    .title = "Select",
    .items = kItems,
    .id = "optics",
};

}  // namespace optics

// The menu is a constant with static storage, so the reference stays valid for as long as the
// program runs.
const TopicMenu& optics_topic() { return optics::kMenu; }
