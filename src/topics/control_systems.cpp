// Control Systems: the topic menu and its two solvers, descriptions over the
// formulas of control_systems_formulas.h.
#include "topics/control_systems.h"

#include "topics/control_systems_formulas.h"
#include "topics/topic_menu.h"

namespace control {

using namespace solver;

namespace {

// A pointer to a ColourScheme member, not a colour, so these constexpr tables can be built before
// any scheme is chosen and the drawing code looks the colour up.
constexpr Colour kBoxColour = &ColourScheme::menu_box;
constexpr Colour kTextColour = &ColourScheme::menu_text;

constexpr Heading kOvershootHeadings[] = {
    {6, kCentred, " Solve for either zeta or Overshoot."},
    {8, 10, "Equation Used: OS% = 100*e^(-π*zeta/sqrt(1-zeta^2))", kTextColour},
    {11, 5, "Enter 0 to solve for zeta", &ColourScheme::selected_text},
};
// The order matters: asked_when reads the zeta slot, so zeta has to be entered before the
// overshoot prompt is considered. Entering 0.5 skips the second prompt and leaves the percent slot
// to the formula; entering 0 brings it up.
constexpr Prompt kOvershootPrompts[] = {
    {10, 5, "Enter Zeta  :", "", overshoot::zeta},
    {.row = 12, .col = 5, .text = "Overshoot % :", .unit = " %", .slot = overshoot::percent,
     .asked_when = [](const Values& x) { return x[overshoot::zeta] == 0.0; }},
};
// Both lines can read the entry slots because overshoot_or_zeta returns a copy of the entries with
// the missing one filled in, so the entered value is shown beside the solved one.
constexpr ResultLine kOvershootResults[] = {
    {15, 10, "Zeta      : ", "", overshoot::zeta, kBoxColour},
    {16, 10, "Overshoot : ", " %", overshoot::percent, kBoxColour},
};
constexpr Constant kOvershootConstants[] = {{"π", kPi, ""}, {"e", kE, ""}};

constexpr std::string_view kOvershootFormulas[] = {"OS = 100·e^(-π·ζ/√(1 - ζ²))",
                                                   "ζ = -ln(OS/100)/√(π² + ln²(OS/100)), for ζ entered as 0"};
constexpr Named kOvershootInputs[] = {
    {overshoot::zeta, "Zeta", "ζ", kUnitless},
    {overshoot::percent, "Overshoot", "OS", "%"},
};
constexpr Named kOvershootOutputs[] = {
    {overshoot::zeta, "Zeta", "ζ", kUnitless, "ζ = -ln(OS/100)/√(π² + ln²(OS/100))"},
    {overshoot::percent, "Overshoot", "OS", "%", "OS = 100·e^(-π·ζ/√(1 - ζ²))"},
};

constexpr Description kOvershoot{
    .subject = "Overshoot Percent - OS%",
    .headings = kOvershootHeadings,
    .keys = PromptKeys::any_key_leaves,
    .prompts = kOvershootPrompts,
    .results = kOvershootResults,
    .formula = overshoot_or_zeta,
    .error_at = {15, 10},
    .offered = overshoot::percent,
    .constants = kOvershootConstants,
    .id = "control.overshoot",
    .formulas = kOvershootFormulas,
    .inputs = kOvershootInputs,
    .outputs = kOvershootOutputs,
};

constexpr Heading kResponseHeadings[] = {
    {6, kCentred, " Solve for Settling Time and Time to peak"},
    {8, 10, "Equations used:  2nd order approx:  Ts=4/(zeta*natural_freq)", kTextColour},
    {9, 10, "                 Tp = π/(wn*sqrt(1-zeta^2))", kTextColour},
};
constexpr Prompt kResponsePrompts[] = {
    {11, 5, "Enter Zeta        :", "", response::zeta},
    {12, 5, "Natural Freq (wn) :", "", response::natural_frequency},
};
// Slots 0 and 1 held zeta and wn on entry but hold the two times here, so these lines make sense
// only against the formula's results, never against the entries.
constexpr ResultLine kResponseResults[] = {
    {14, 10, "Settling time (ts) : ", " secs", response::settling_time, kBoxColour},
    {15, 10, "Peak time     (tp) : ", " secs", response::peak_time, kBoxColour},
};
constexpr Constant kResponseConstants[] = {{"π", kPi, ""}};

constexpr std::string_view kResponseFormulas[] = {"ts = 4/(ζ·ωn)   (settled within 2 %)", "tp = π/(ωn·√(1 - ζ²))"};
constexpr Named kResponseInputs[] = {
    {response::zeta, "Zeta", "ζ", kUnitless},
    {response::natural_frequency, "Natural frequency", "ωn", "rad/s"},
};
constexpr Named kResponseOutputs[] = {
    {response::settling_time, "Settling time", "ts", "s"},
    {response::peak_time, "Peak time", "tp", "s"},
};

constexpr Description kSettlingAndPeak{
    .subject = "Settling Time/Peak",
    .headings = kResponseHeadings,
    .keys = PromptKeys::any_key_leaves,
    .prompts = kResponsePrompts,
    .results = kResponseResults,
    .formula = settling_and_peak_time,
    .offered = response::settling_time,
    .constants = kResponseConstants,
    .offers_last_result = true,
    .id = "control.settling-peak",
    .formulas = kResponseFormulas,
    .inputs = kResponseInputs,
    .outputs = kResponseOutputs,
};

// The leading blank keeps the texts in line with menus that put a * there for an info screen.
constexpr TopicItem kItems[] = {
    solver_item(" Overshoot Percent - OS%", kOvershoot),
    solver_item(" Settling Time/Peak", kSettlingAndPeak),
    conversion_item(" Conversion Utility"),
    leave_item(" Return to main menu"),
};

}  // namespace

constexpr TopicMenu kMenu{
    .section_title = "> CONTROL SYSTEMS <",
    .notice = "The Selections with * have an info screen.",
    .notice_colour = &ColourScheme::menu_box,
    .top = 7,
    .left = 21,
    .columns = 1,
    .title = "Control Systems",
    .items = kItems,
    .id = "control",
};

}  // namespace control

// The table has static storage, so the reference stays valid for the whole run.
const TopicMenu& control_systems_topic() { return control::kMenu; }
