// Chemistry: the topic menu and its four gas solvers, each a description
// over the formulas of chemistry_formulas.h.
#include "topics/chemistry.h"

#include "topics/chemistry_formulas.h"
#include "topics/chemistry_info.h"
#include "topics/topic_menu.h"
#include "topics/van_der_waals.h"

namespace chemistry {

using namespace solver;

namespace {

// A pointer to a member, not a colour: the drawing code applies it to colours() at the moment of
// writing, so a constexpr table can follow the scheme then in force.
constexpr Colour kBoxColour = &ColourScheme::menu_box;

// Every solver writes its lines at column 10.
constexpr int kColumn = 10;

// The prompts the gas solvers share.
constexpr std::string_view kVolumePrompt = "Enter Volume           (Liters)  :";
constexpr std::string_view kMolesPrompt = "Enter Moles                      :";
constexpr std::string_view kTemperaturePrompt = "Enter Temperature     (Kelvins)  :";

// Takes its number from the constant the formulas calculate with, so the value listed and the
// value used can not drift apart.
constexpr Constant kLitreAtmConstant[] = {{"Gas constant R", kGasConstantLitreAtm, "L·atm/(mol·K)"}};

constexpr Heading kIdealGasHeadings[] = {{6, 15, "█ THE IDEAL GAS LAW █"}};
constexpr std::string_view kIdealGasItems[] = {"Pressure", "Volume", "Moles", "Temperature", "Exit to previous menu"};
constexpr Quantity kIdealGasQuantities[] = {
    {{"SOLVE FOR PRESSURE", 49}, {9, kColumn, "Enter pressure  (in atmospheres) :", " atm"},
     {.row = 14, .col = kColumn, .label = "Pressure         :", .unit = " atm", .colour = kBoxColour}},
    {{"SOLVE FOR VOLUME", 47}, {10, kColumn, kVolumePrompt, " Liters"}, {14, kColumn, "Volume           :", " Liters"}},
    {{"SOLVE FOR MOLES", 48}, {11, kColumn, kMolesPrompt, " moles"}, {14, kColumn, "Moles            :", " moles"}},
    {{"SOLVE FOR TEMPERATURE", 50}, {12, kColumn, kTemperaturePrompt, " K"},
     {17, kColumn, "Temperature      :", " Kelvins"}},
};
constexpr VariableMenu kIdealGasMenu = variable_menu(kIdealGasItems, kIdealGasQuantities,
    {.row = 5, .col = 49, .title = "Variable to Solve", .clear_bottom = 10, .clear_left = 49, .caption_row = 6,
     .clears_messages = true});

constexpr std::string_view kIdealGasFormulas[] = {"p·V = n·R·T   (R = 0.08206 L·atm/(mol·K))"};
constexpr Named kIdealGasNames[] = {
    {ideal_gas::pressure, "Pressure", "p", "atm", "p = n·R·T/V"},
    {ideal_gas::volume, "Volume", "V", "L", "V = n·R·T/p"},
    {ideal_gas::moles, "Moles", "n", "mol", "n = p·V/(R·T)"},
    {ideal_gas::temperature, "Temperature", "T", "K", "T = p·V/(n·R)"},
};

constexpr Description kIdealGas{
    .subject = "Ideal Gas Law",
    .info = ideal_gas_info,
    .headings = kIdealGasHeadings,
    .keys = PromptKeys::only_escape_leaves,
    .menu = &kIdealGasMenu,
    .quantities = kIdealGasQuantities,
    .formula = ideal_gas_law,
    .constants = kLitreAtmConstant,
    .id = "chemistry.ideal-gas",
    .formulas = kIdealGasFormulas,
    .inputs = kIdealGasNames,
};

constexpr Heading kVanDerWaalsHeadings[] = {
    {5, kColumn, "Solving for Real Gases using"},
    {6, kColumn, "Van De Waals Equation."},
    {7, kColumn, "Formula used :Pobs = nRT/(V-nb)-a(n/V)²"},
};
constexpr std::string_view kVanDerWaalsItems[] = {"Pressure", "Temperature"};
constexpr ResultLine kIdealPressureLine[] = {
    {.row = 16, .col = kColumn, .label = "Ideal Gas Pressure        :", .unit = " atm", .slot = vdw::ideal_pressure,
     .colour = kBoxColour}};
constexpr ResultLine kIdealTemperatureLine[] = {
    {16, kColumn, "Ideal Gas Temperature     :", " Kelvins", vdw::ideal_temperature}};
constexpr Quantity kVanDerWaalsQuantities[] = {
    {{"SOLVE FOR PRESSURE", 52}, {9, kColumn, "Enter pressure  (in atms)        :", " atm", vdw::pressure},
     {.row = 14, .col = kColumn, .label = "Real Gas Pressure         :", .unit = " atm", .slot = vdw::real,
      .colour = kBoxColour},
     kIdealPressureLine},
    {{"SOLVE FOR TEMPERATURE", 51}, {12, kColumn, kTemperaturePrompt, " K", vdw::temperature},
     {14, kColumn, "Real Gas Temperature      :", " Kelvins", vdw::real}, kIdealTemperatureLine},
};
constexpr VariableMenu kVanDerWaalsMenu = variable_menu(kVanDerWaalsItems, kVanDerWaalsQuantities,
    {.row = 5, .col = 54, .title = "Select Var", .last_item_leaves = false, .clear_bottom = 10, .clear_left = 51,
     .caption_row = 5});
// Asked whichever the unknown.
constexpr Prompt kVanDerWaalsPrompts[] = {
    {10, kColumn, kVolumePrompt, " Liters", vdw::volume},
    {11, kColumn, kMolesPrompt, " moles", vdw::moles},
};

// The screen takes a and b from its gas menu; given apart, any gas will do.
constexpr std::string_view kVanDerWaalsFormulas[] = {
    "p = n·R·T/(V - n·b) - a·(n/V)²   (R = 0.08206 L·atm/(mol·K))",
    "beside the ideal gas: p = n·R·T/V, T = p·V/(n·R)",
    "a, b: the gas's own constants, as the screen's gas menu has them for",
    "He, Ne, Ar, Kr, Xe, H2, N2, O2, Cl2, CO2, CH4, NH3, H2O and C3H8",
};
constexpr Named kVanDerWaalsInputs[] = {
    {vdw::pressure, "Pressure", "p", "atm", "p = n·R·T/(V - n·b) - a·(n/V)²"},
    {vdw::temperature, "Temperature", "T", "K", "T = (p + a·(n/V)²)·(V - n·b)/(n·R)"},
    {vdw::volume, "Volume", "V", "L"},
    {vdw::moles, "Moles", "n", "mol"},
    {vdw::a, "Attraction constant", "a", "L²·atm/mol²"},
    {vdw::b, "Excluded volume", "b", "L/mol"},
};
constexpr Named kVanDerWaalsOutputs[] = {
    {vdw::ideal_pressure, "Ideal gas pressure", "p", "atm"},
    {vdw::ideal_temperature, "Ideal gas temperature", "T", "K"},
};

constexpr Description kVanDerWaals{
    .subject = "Real Gas - Van Der Waals",
    .headings = kVanDerWaalsHeadings,
    .keys = PromptKeys::only_escape_leaves,
    .menu = &kVanDerWaalsMenu,
    .quantities = kVanDerWaalsQuantities,
    .prompts = kVanDerWaalsPrompts,
    .formula = van_der_waals,
    .offered = vdw::real,
    .constants = kLitreAtmConstant,
    .flow = van_der_waals_flow,
    .id = "chemistry.van-der-waals",
    .formulas = kVanDerWaalsFormulas,
    .inputs = kVanDerWaalsInputs,
    .outputs = kVanDerWaalsOutputs,
};

// The molar mass is read in kg/kmol, the number of grams in a mole.
constexpr std::string_view kMolarMassUnit = " kg/kmol";
constexpr Heading kRmsHeadings[] = {
    {5, kColumn, "Root mean square velocity of a gas."},
    {6, kColumn, "Formula used :Urms = sqrt(3*R*t/M)"},
};
constexpr std::string_view kRmsItems[] = {"Urms", "Molar mass", "Temperature", "Exit to previous menu"};
constexpr Quantity kRmsQuantities[] = {
    {{"SOLVE FOR Urms", 49}, {9, kColumn, "Enter Urms     (meters/second)  :", " m/s"},
     {.row = 14, .col = kColumn, .label = "Root mean square velocity   :", .unit = " m/s", .colour = kBoxColour}},
    {{"SOLVE FOR MOLAR MASS", 48}, {10, kColumn, "Enter Kilomole weight           :", kMolarMassUnit},
     {14, kColumn, "Molar mass       :", kMolarMassUnit}},
    {{"SOLVE FOR TEMPERATURE", 50}, {12, kColumn, "Enter Temperature    (Kelvins)  :", " K"},
     {17, kColumn, "Temperature      :", " Kelvins"}},
};
constexpr VariableMenu kRmsMenu = variable_menu(kRmsItems, kRmsQuantities,
    {.row = 5, .col = 49, .title = "Variable to Solve", .clear_bottom = 10, .clear_left = 49, .caption_row = 6});
constexpr Constant kRmsConstants[] = {
    {"Gas constant R", kGasConstantJoules, "J/(mol·K)"},
    {"1/(3R)", kOneOverThreeR, "mol·K/J"},
};

constexpr std::string_view kRmsFormulas[] = {
    "Urms = √(3·R·T/M)   (R = 8.3145 J/(mol·K), M in kg/mol)",
    "the molar mass is typed in kg/kmol (= g/mol), 1000 times M in kg/mol",
};
constexpr Named kRmsNames[] = {
    {rms::velocity, "Urms", "Urms", "m/s", "Urms = √(3·R·T·1000/M)"},
    {rms::molar_mass, "Molar mass", "M", "kg/kmol", "M = 3·R·T·1000/Urms²"},
    {rms::temperature, "Temperature", "T", "K", "T = M·Urms²/(3·R·1000)"},
};

constexpr Description kRmsVelocity{
    .subject = "Average Velocity of a gas",
    .headings = kRmsHeadings,
    .keys = PromptKeys::only_escape_leaves,
    .menu = &kRmsMenu,
    .quantities = kRmsQuantities,
    .formula = rms_velocity,
    .constants = kRmsConstants,
    .id = "chemistry.rms-velocity",
    .formulas = kRmsFormulas,
    .inputs = kRmsNames,
};

constexpr Heading kEnergyHeadings[] = {
    {6, kColumn, "Energy system change as applied to gases."},
    {7, kColumn, "Formula :δE = q + (-pδv)"},
};
// With no menu there is no unknown: all four values are asked, and each prompt names the slot it
// writes.
constexpr Prompt kEnergyPrompts[] = {
    {10, kColumn, "Enter initial volume  (Liters) :", " Liters", energy::initial_volume},
    {11, kColumn, "Enter final volume    (Liters) :", " Liters", energy::final_volume},
    {12, kColumn, "Enter pressure           (atm) :", " atm", energy::pressure},
    {13, kColumn, "Enter Heat            (Joules) :", " Joules", energy::heat},
};
// Work counts as done on the gas, so expansion is negative. From 1 to 3 liters at 2 atm with 500 J
// of heat, the lines show -4 L·atm, -405.2 J and an energy change of 94.8 J.
constexpr ResultLine kEnergyResults[] = {
    {15, kColumn, "Work done (L · atm) :", " L · atm", energy::work_litre_atm, kBoxColour},
    {16, kColumn, "Work done  (Joules) :", " Joules", energy::work_joules, kBoxColour},
    {17, kColumn, "Energy Change       :", " Joules", energy::change, kBoxColour},
};
constexpr Constant kEnergyConstants[] = {{"Joules per litre-atmosphere", kJoulesPerLitreAtm, "J/(L·atm)"}};

constexpr std::string_view kEnergyFormulas[] = {
    "ΔE = q + W = q - p·(Vf - Vi)", "W = -p·(Vf - Vi)   (in L·atm; 1 L·atm = 101.3 J)",
};
constexpr Named kEnergyInputs[] = {
    {energy::initial_volume, "Initial volume", "Vi", "L"},
    {energy::final_volume, "Final volume", "Vf", "L"},
    {energy::pressure, "Pressure", "p", "atm"},
    {energy::heat, "Heat", "q", "J"},
};
constexpr Named kEnergyOutputs[] = {
    {energy::work_litre_atm, "Work done on the gas", "W", "L·atm"},
    {energy::work_joules, "Work done on the gas in joules", "W", "J"},
    {energy::change, "Energy change", "ΔE", "J"},
};

constexpr Description kEnergy{
    .subject = "Energy Systems & gases",
    .headings = kEnergyHeadings,
    .keys = PromptKeys::any_key_leaves,
    .prompts = kEnergyPrompts,
    .results = kEnergyResults,
    .formula = energy_change,
    .offered = energy::change,
    .constants = kEnergyConstants,
    .id = "chemistry.energy-change",
    .formulas = kEnergyFormulas,
    .inputs = kEnergyInputs,
    .outputs = kEnergyOutputs,
};

// The star is plain text, not derived from the description: it must be moved by hand when a solver
// gains or loses its information screen. The other titles start with a blank to keep the names in
// line.
constexpr TopicItem kItems[] = {
    solver_item("*Ideal Gas Law", kIdealGas),
    solver_item(" Real Gas - Van Der Waals", kVanDerWaals),
    solver_item(" Average Velocity of a gas", kRmsVelocity),
    solver_item(" Energy Systems & gases", kEnergy),
    conversion_item(" Conversion Utility"),
    leave_item(" Return to main menu"),
};

}  // namespace

constexpr TopicMenu kMenu{
    .section_title = "> CHEMISTRY <",
    .notice = "The selections with the '*' have an INFO Screen.",
    .notice_colour = &ColourScheme::menu_text,
    .top = 8,
    .left = 13,
    .columns = 2,
    .title = "Select Formula Option",
    .items = kItems,
    .id = "chemistry",
};

}  // namespace chemistry

// The table has static storage, so the reference stays valid for the whole run, and the list of
// topics sees the same data as chemistry_menu.
const TopicMenu& chemistry_topic() { return chemistry::kMenu; }
