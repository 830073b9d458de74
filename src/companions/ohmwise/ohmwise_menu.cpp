// The solvers of Ohmwise: descriptions over the formulas of
// circuit_formulas.h, and the two colour-code flows of colour_code_flow.h.
#include "companions/ohmwise/ohmwise_menu.h"

#include "companions/ohmwise/circuit_formulas.h"
#include "companions/ohmwise/circuit_info.h"
#include "companions/ohmwise/colour_code_flow.h"
#include "companions/ohmwise/engineering_lines.h"

namespace ohmwise {

using namespace solver;

namespace {

constexpr int kColumn = 10;

constexpr Heading kOhmHeadings[] = {
    {5, kColumn, "Ohm's Law -> V = I R"},
    {6, kColumn, "Voltage = Current times Resistance"},
};
constexpr std::string_view kOhmItems[] = {"Voltage", "Current", "Resistance", "Exit to previous menu"};
constexpr Quantity kOhmQuantities[] = {
    {{"SOLVE FOR VOLTAGE", 49}, {9, kColumn, "Enter Voltage    (Volts) :", " V", ohm::voltage},
     engineering_line(14, kColumn, "Voltage      :", "V")},
    {{"SOLVE FOR CURRENT", 49}, {10, kColumn, "Enter Current  (Amperes) :", " A", ohm::current},
     engineering_line(14, kColumn, "Current      :", "A")},
    {{"SOLVE FOR RESISTANCE", 48}, {11, kColumn, "Enter Resistance  (Ohms) :", " Ω", ohm::resistance},
     engineering_line(14, kColumn, "Resistance   :", "Ω")},
};
constexpr VariableMenu kOhmMenu = variable_menu(kOhmItems, kOhmQuantities,
    {.row = 5, .col = 49, .title = "Variable to Solve", .clear_bottom = 21, .clear_left = 49, .caption_row = 6});
constexpr Description kOhm{
    .subject = "Ohm's Law",
    .info = ohms_law_info,
    .info_row = 5,
    .headings = kOhmHeadings,
    .menu = &kOhmMenu,
    .quantities = kOhmQuantities,
    .formula = ohms_law,
};

// The power in its three forms: two of V, I and R given.
constexpr Prompt kVoltagePrompt{8, kColumn, "Enter Voltage    (Volts) :", " V", power::voltage};
constexpr Prompt kCurrentPrompt{9, kColumn, "Enter Current  (Amperes) :", " A", power::current};
constexpr Prompt kResistancePrompt{9, kColumn, "Enter Resistance  (Ohms) :", " Ω", power::resistance};
constexpr ResultLine kPowerResults[] = {engineering_line(12, kColumn, "Power        :", "W")};

constexpr Heading kPowerVIHeadings[] = {{5, kColumn, "Electric Power -> P = V I"},
                                        {6, kColumn, "Power = Voltage times Current"}};
constexpr Prompt kPowerVIPrompts[] = {kVoltagePrompt, kCurrentPrompt};
// 12 V and 2 A give 24 W. A failed pass writes its message on the row the result would have had.
constexpr Description kPowerVI{
    .subject = "Electric Power",
    .info = power_info,
    .info_row = 5,
    .headings = kPowerVIHeadings,
    .prompts = kPowerVIPrompts,
    .results = kPowerResults,
    .formula = power_from_voltage_and_current,
    .error_at = {12, kColumn},
};

constexpr Heading kPowerIRHeadings[] = {{5, kColumn, "Electric Power -> P = I² R"},
                                        {6, kColumn, "Power = Current squared times Resistance"}};
// The current is asked first here, so it gets a prompt of its own on row 8; kCurrentPrompt would
// land on the row of the resistance.
constexpr Prompt kPowerIRPrompts[] = {{8, kColumn, "Enter Current  (Amperes) :", " A", power::current},
                                      kResistancePrompt};
// The slots keep their meaning in all three forms: current is slot 1 and resistance slot 2 here
// too, and slot 0, the voltage, is simply not asked. 2 A through 6 Ohms gives 24 W.
constexpr Description kPowerIR{
    .subject = "Electric Power",
    .info = power_info,
    .info_row = 5,
    .headings = kPowerIRHeadings,
    .prompts = kPowerIRPrompts,
    .results = kPowerResults,
    .formula = power_from_current_and_resistance,
    .error_at = {12, kColumn},
};

constexpr Heading kPowerVRHeadings[] = {{5, kColumn, "Electric Power -> P = V² / R"},
                                        {6, kColumn, "Power = Voltage squared divided by Resistance"}};
// This form fills slots 0 and 2 and leaves the current's slot unasked; 12 V across 6 Ohms gives
// 144 / 6 = 24 W.
constexpr Prompt kPowerVRPrompts[] = {kVoltagePrompt, kResistancePrompt};
constexpr Description kPowerVR{
    .subject = "Electric Power",
    .info = power_info,
    .info_row = 5,
    .headings = kPowerVRHeadings,
    .prompts = kPowerVRPrompts,
    .results = kPowerResults,
    .formula = power_from_voltage_and_resistance,
    .error_at = {12, kColumn},
};

// Up to nine resistors: R3 to R9 are asked while the one before was not 0.
template <std::size_t slot>
bool after_a_resistor(const Values& x) {
    // The slot is a template parameter so that each prompt gets a plain function of its own to
    // call. It must be at least 1, or the index would wrap round. The chain relies on unasked
    // slots holding 0: after a 0 for R4, R5 is skipped, and R6 is skipped because the slot of R5
    // is still 0.
    return x[slot - 1] != 0.0;
}
// Row 17 lies between the last resistor on row 16 and the result on row 18, so the hint covers
// neither.
constexpr PromptHint kListEnds{17, kColumn, "(Enter 0 when every resistor is in)"};
// Resistor n goes to slot n - 1 on row n + 7, and the number given to after_a_resistor must equal
// the prompt's own slot, or the wrong resistor decides whether it is asked. R1 and R2 have no
// condition, so they are always part of the list. There are nine entries, as many as
// kMaxResistors; raising the limit needs more prompts and moves the hint and result rows.
constexpr Prompt kResistorPrompts[] = {
    {8, kColumn, "Enter R1 (Ohms) :", " Ω", 0},
    {9, kColumn, "Enter R2 (Ohms) :", " Ω", 1},
    {.row = 10, .col = kColumn, .text = "Enter R3 (Ohms) :", .unit = " Ω", .slot = 2, .hint = kListEnds, .asked_when = after_a_resistor<2>},
    {.row = 11, .col = kColumn, .text = "Enter R4 (Ohms) :", .unit = " Ω", .slot = 3, .hint = kListEnds, .asked_when = after_a_resistor<3>},
    {.row = 12, .col = kColumn, .text = "Enter R5 (Ohms) :", .unit = " Ω", .slot = 4, .hint = kListEnds, .asked_when = after_a_resistor<4>},
    {.row = 13, .col = kColumn, .text = "Enter R6 (Ohms) :", .unit = " Ω", .slot = 5, .hint = kListEnds, .asked_when = after_a_resistor<5>},
    {.row = 14, .col = kColumn, .text = "Enter R7 (Ohms) :", .unit = " Ω", .slot = 6, .hint = kListEnds, .asked_when = after_a_resistor<6>},
    {.row = 15, .col = kColumn, .text = "Enter R8 (Ohms) :", .unit = " Ω", .slot = 7, .hint = kListEnds, .asked_when = after_a_resistor<7>},
    {.row = 16, .col = kColumn, .text = "Enter R9 (Ohms) :", .unit = " Ω", .slot = 8, .hint = kListEnds, .asked_when = after_a_resistor<8>},
};

constexpr Heading kSeriesHeadings[] = {{5, kColumn, "Resistors in Series -> Rs = R1 + R2 + ... + Rn"},
                                       {6, kColumn, "Two to nine resistors, one after the other"}};
constexpr ResultLine kSeriesResults[] = {engineering_line(18, kColumn, "Series resistance   Rs :", "Ω")};
constexpr Description kSeries{
    .subject = "Resistors in Series",
    .info = series_info,
    .info_row = 5,
    .headings = kSeriesHeadings,
    .prompts = kResistorPrompts,
    .results = kSeriesResults,
    .formula = series_resistance,
    .error_at = {18, kColumn},
};

constexpr Heading kParallelHeadings[] = {{5, kColumn, "Resistors in Parallel -> 1/Rp = 1/R1 + 1/R2 + ... + 1/Rn"},
                                         {6, kColumn, "Two to nine resistors, side by side"}};
constexpr ResultLine kParallelResults[] = {engineering_line(18, kColumn, "Parallel resistance Rp :", "Ω")};
constexpr Description kParallel{
    .subject = "Resistors in Parallel",
    .info = parallel_info,
    .info_row = 5,
    .headings = kParallelHeadings,
    .prompts = kResistorPrompts,
    .results = kParallelResults,
    .formula = parallel_resistance,
    .error_at = {18, kColumn},
};

constexpr Heading kDividerHeadings[] = {{5, kColumn, "Voltage Divider -> Vout = Vin R2 / (R1 + R2)"},
                                        {6, kColumn, "R1 from the input to the output, R2 from the output to 0 V"}};
constexpr Prompt kDividerPrompts[] = {
    {8, kColumn, "Enter input voltage Vin  (Volts) :", " V", divider::input},
    {9, kColumn, "Enter upper resistor R1   (Ohms) :", " Ω", divider::upper},
    {10, kColumn, "Enter lower resistor R2   (Ohms) :", " Ω", divider::lower},
};
constexpr ResultLine kDividerResults[] = {
    engineering_line(13, kColumn, "Output voltage Vout :", "V", divider::output),
    engineering_line(14, kColumn, "Divider current I   :", "A", divider::current),
};
constexpr Description kDivider{
    .subject = "Voltage Divider",
    .info = divider_info,
    .info_row = 5,
    .headings = kDividerHeadings,
    .prompts = kDividerPrompts,
    .results = kDividerResults,
    .formula = voltage_divider,
    .error_at = {13, kColumn},
    .offered = divider::output,
};

constexpr Heading kRcHeadings[] = {{5, kColumn, "RC Time Constant -> τ = R C"},
                                   {6, kColumn, "After 5τ the capacitor is within 1 % of its final voltage"}};
constexpr Prompt kRcPrompts[] = {
    {8, kColumn, "Enter resistance R    (Ohms) :", " Ω", time_constant::first},
    {9, kColumn, "Enter capacitance C (Farads) :", " F", time_constant::second},
};
constexpr ResultLine kTimeConstantResults[] = {
    engineering_line(12, kColumn, "Time constant  τ :", "s", time_constant::tau),
    engineering_line(13, kColumn, "Settling time 5τ :", "s", time_constant::settled),
};
constexpr Description kRc{
    .subject = "RC Time Constant",
    .info = rc_info,
    .info_row = 5,
    .headings = kRcHeadings,
    .prompts = kRcPrompts,
    .results = kTimeConstantResults,
    .formula = rc_time_constant,
    .error_at = {12, kColumn},
};

constexpr Heading kRlHeadings[] = {{5, kColumn, "RL Time Constant -> τ = L / R"},
                                   {6, kColumn, "After 5τ the coil's current is within 1 % of its final value"}};
// The order matters, since the formula divides the first slot by the second: 0.2 H and 50 Ohms
// give 4 ms and a settling time of 20 ms, while swapped slots would give 250 seconds.
constexpr Prompt kRlPrompts[] = {
    {8, kColumn, "Enter inductance L (Henries) :", " H", time_constant::first},
    {9, kColumn, "Enter resistance R    (Ohms) :", " Ω", time_constant::second},
};
constexpr Description kRl{
    .subject = "RL Time Constant",
    .info = rl_info,
    .info_row = 5,
    .headings = kRlHeadings,
    .prompts = kRlPrompts,
    .results = kTimeConstantResults,
    .formula = rl_time_constant,
    .error_at = {12, kColumn},
};

constexpr Heading kChargingHeadings[] = {{5, kColumn, "Charging Capacitor -> Vc = Vs (1 - e^(-t/RC))"},
                                         {6, kColumn, "I = (Vs / R) e^(-t/RC),  τ = R C"}};
constexpr Prompt kChargingPrompts[] = {
    {8, kColumn, "Enter supply voltage Vs (Volts) :", " V", charging::supply},
    {9, kColumn, "Enter resistance R       (Ohms) :", " Ω", charging::resistance},
    {10, kColumn, "Enter capacitance C    (Farads) :", " F", charging::capacitance},
    {11, kColumn, "Enter time t          (seconds) :", " s", charging::time},
};
constexpr ResultLine kChargingResults[] = {
    engineering_line(13, kColumn, "Time constant τ      :", "s", charging::tau),
    engineering_line(14, kColumn, "Capacitor voltage Vc :", "V", charging::capacitor_voltage),
    engineering_line(15, kColumn, "Current I            :", "A", charging::current),
    {16, kColumn, "Charged              :", " %", charging::percent},
};
constexpr Description kCharging{
    .subject = "Charging Capacitor",
    .info = charging_info,
    .info_row = 5,
    .headings = kChargingHeadings,
    .prompts = kChargingPrompts,
    .results = kChargingResults,
    .formula = capacitor_charging,
    .error_at = {13, kColumn},
    .offered = charging::capacitor_voltage,
};

constexpr Heading kResonanceHeadings[] = {{5, kColumn, "LC Resonance -> f = 1 / (2π √(L C))"},
                                          {6, kColumn, "w = 2π f = 1 / √(L C),  T = 1 / f"}};
constexpr Prompt kResonancePrompts[] = {
    {8, kColumn, "Enter inductance L  (Henries) :", " H", resonance::inductance},
    {9, kColumn, "Enter capacitance C  (Farads) :", " F", resonance::capacitance},
};
constexpr ResultLine kResonanceResults[] = {
    engineering_line(12, kColumn, "Resonant frequency f :", "Hz", resonance::frequency),
    engineering_line(13, kColumn, "Angular frequency w  :", "rad/s", resonance::angular),
    engineering_line(14, kColumn, "Period T             :", "s", resonance::period),
};
constexpr Constant kResonanceConstants[] = {{"2π", kTwoPi, ""}};
constexpr Description kResonance{
    .subject = "LC Resonant Frequency",
    .info = resonance_info,
    .info_row = 5,
    .headings = kResonanceHeadings,
    .prompts = kResonancePrompts,
    .results = kResonanceResults,
    .formula = lc_resonance,
    .error_at = {12, kColumn},
    .constants = kResonanceConstants,
};

// This table is const and not constexpr because bands_to_value and value_to_bands are ordinary
// functions, called when the program starts. The descriptions it refers to live for the whole run.
// A new solver needs its description above and a line here; the solver labels begin with a star,
// the other three with a blank.
const TopicItem kItems[] = {
    solver_item("*Ohm's Law  V = I R", kOhm),
    solver_item("*Power  P = V I", kPowerVI),
    solver_item("*Power  P = I² R", kPowerIR),
    solver_item("*Power  P = V² / R", kPowerVR),
    solver_item("*Resistors in Series", kSeries),
    solver_item("*Resistors in Parallel", kParallel),
    solver_item("*Voltage Divider", kDivider),
    solver_item("*RC Time Constant", kRc),
    solver_item("*RL Time Constant", kRl),
    solver_item("*Charging Capacitor", kCharging),
    solver_item("*LC Resonant Frequency", kResonance),
    solver_item("*Colour Code -> Value", bands_to_value()),
    solver_item("*Value -> Colour Code", value_to_bands()),
    conversion_item(" Conversion Utility"),
    calculator_item(" SV Calculator"),
    leave_item(" Exit Ohmwise"),
};

}  // namespace

// The menu holds only a view of notice, so the caller must keep the string alive while the menu is
// in use, as run_ohmwise does with its local. The notice's colour is given as a pointer to a
// member of ColourScheme, which names the entry without fixing a scheme.
TopicMenu ohmwise_menu(std::string_view notice) {
    return {
        .section_title = kSectionTitle,
        .notice = notice,
        .notice_colour = &ColourScheme::menu_text,
        .top = 6,
        .left = 14,
        .columns = 2,
        .title = "Select Option",
        .items = kItems,
    };
}

}  // namespace ohmwise
