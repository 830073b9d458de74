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

constexpr Colour kBoxColour = &ColourScheme::menu_box;

// Every solver writes its lines at column 10.
constexpr int kColumn = 10;

// The prompts the gas solvers share.
constexpr std::string_view kVolumePrompt = "Enter Volume           (Liters)  :";
constexpr std::string_view kMolesPrompt = "Enter Moles                      :";
constexpr std::string_view kTemperaturePrompt = "Enter Temperature     (Kelvins)  :";

constexpr Constant kLitreAtmConstant[] = {{"Gas constant R", kGasConstantLitreAtm, "L·atm/(mol·K)"}};

constexpr Heading kIdealGasHeadings[] = {{6, 15, "█ THE IDEAL GAS LAW █"}};
constexpr std::string_view kIdealGasItems[] = {"Pressure", "Volume", "Moles", "Temperature", "Exit to previous menu"};
constexpr VariableMenu kIdealGasMenu{.row = 5, .col = 49, .title = "Variable to Solve", .items = kIdealGasItems,
                                     .clear_bottom = 10, .clear_left = 49, .caption_row = 6, .clears_messages = true};
constexpr Quantity kIdealGasQuantities[] = {
    {{"SOLVE FOR PRESSURE", 49}, {9, kColumn, "Enter pressure  (in atmospheres) :", " atm"},
     {.row = 14, .col = kColumn, .label = "Pressure         :", .unit = " atm", .colour = kBoxColour}},
    {{"SOLVE FOR VOLUME", 47}, {10, kColumn, kVolumePrompt, " Liters"}, {14, kColumn, "Volume           :", " Liters"}},
    {{"SOLVE FOR MOLES", 48}, {11, kColumn, kMolesPrompt, " moles"}, {14, kColumn, "Moles            :", " moles"}},
    {{"SOLVE FOR TEMPERATURE", 50}, {12, kColumn, kTemperaturePrompt, " K"},
     {17, kColumn, "Temperature      :", " Kelvins"}},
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
};

constexpr Heading kVanDerWaalsHeadings[] = {
    {5, kColumn, "Solving for Real Gases using"},
    {6, kColumn, "Van De Waals Equation."},
    {7, kColumn, "Formula used :Pobs = (nRT/V-nb)-(a(n/V)²)"},
};
constexpr std::string_view kVanDerWaalsItems[] = {"Pressure", "Temperature"};
constexpr VariableMenu kVanDerWaalsMenu{.row = 5, .col = 54, .title = "Select Var", .items = kVanDerWaalsItems,
                                        .last_item_leaves = false, .clear_bottom = 10, .clear_left = 50,
                                        .caption_row = 5};
constexpr ResultLine kIdealPressureLine[] = {
    {.row = 16, .col = kColumn, .label = "Ideal Gas Pressure        :", .unit = " atm", .slot = vdw::ideal,
     .colour = kBoxColour}};
constexpr ResultLine kIdealTemperatureLine[] = {
    {16, kColumn, "Ideal Gas Temperature     :", " Kelvins", vdw::ideal}};
constexpr Quantity kVanDerWaalsQuantities[] = {
    {{"SOLVE FOR PRESSURE", 52}, {9, kColumn, "Enter pressure  (in atms)        :", " atm", vdw::pressure},
     {.row = 14, .col = kColumn, .label = "Real Gas Pressure         :", .unit = " atm", .slot = vdw::real,
      .colour = kBoxColour},
     kIdealPressureLine},
    {{"SOLVE FOR TEMPERATURE", 50}, {12, kColumn, kTemperaturePrompt, " K", vdw::temperature},
     {14, kColumn, "Real Gas Temperature      :", " Kelvins", vdw::real}, kIdealTemperatureLine},
};
// Asked whichever the unknown.
constexpr Prompt kVanDerWaalsPrompts[] = {
    {10, kColumn, kVolumePrompt, " Liters", vdw::volume},
    {11, kColumn, kMolesPrompt, " moles", vdw::moles},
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
};

// The molar mass is read in kg/kmol, the number of grams in a mole.
constexpr std::string_view kMolarMassUnit = " kg/kmol";
constexpr Heading kRmsHeadings[] = {
    {5, kColumn, "Root mean square velocity of a gas."},
    {6, kColumn, "Formula used :Urms = sqrt(3*R*t/M)"},
};
constexpr std::string_view kRmsItems[] = {"Urms", "Moles of gas", "Temperature", "Exit to previous menu"};
constexpr VariableMenu kRmsMenu{.row = 5, .col = 49, .title = "Variable to Solve", .items = kRmsItems,
                                .clear_bottom = 10, .clear_left = 49, .caption_row = 6};
constexpr Quantity kRmsQuantities[] = {
    {{"SOLVE FOR Urms", 49}, {9, kColumn, "Enter Urms     (meters/second)  :", " m/s"},
     {.row = 14, .col = kColumn, .label = "Root mean square velocity   :", .unit = " m/s", .colour = kBoxColour}},
    {{"SOLVE FOR MOLES", 48}, {10, kColumn, "Enter Kilomole weight           :", kMolarMassUnit},
     {14, kColumn, "Moles            :", kMolarMassUnit}},
    {{"SOLVE FOR TEMPERATURE", 50}, {12, kColumn, "Enter Temperature    (Kelvins)  :", " K"},
     {17, kColumn, "Temperature      :", " Kelvins"}},
};
constexpr Constant kRmsConstants[] = {
    {"Gas constant R", kGasConstantJoules, "J/(mol·K)"},
    {"1/(3R)", kOneOverThreeR, "mol·K/J"},
};

constexpr Description kRmsVelocity{
    .subject = "Average Velocity of a gas",
    .headings = kRmsHeadings,
    .keys = PromptKeys::only_escape_leaves,
    .menu = &kRmsMenu,
    .quantities = kRmsQuantities,
    .formula = rms_velocity,
    .constants = kRmsConstants,
};

constexpr Heading kEnergyHeadings[] = {
    {6, kColumn, "Energy system change as applied to gases."},
    {7, kColumn, "Formula :δE = q + (-pδv)"},
};
constexpr Prompt kEnergyPrompts[] = {
    {10, kColumn, "Enter initial volume  (Liters) :", " Liters", energy::initial_volume},
    {11, kColumn, "Enter final volume    (Liters) :", " Liters", energy::final_volume},
    {12, kColumn, "Enter pressure           (atm) :", " atm", energy::pressure},
    {13, kColumn, "Enter Heat            (Joules) :", " Joules", energy::heat},
};
constexpr ResultLine kEnergyResults[] = {
    {15, kColumn, "Work done (L · atm) :", " L · atm", energy::work_litre_atm, kBoxColour},
    {16, kColumn, "Work done  (Joules) :", " Joules", energy::work_joules, kBoxColour},
    {17, kColumn, "Energy Change       :", " Joules", energy::change, kBoxColour},
};
constexpr Constant kEnergyConstants[] = {{"Joules per litre-atmosphere", kJoulesPerLitreAtm, "J/(L·atm)"}};

constexpr Description kEnergy{
    .subject = "Energy Systems & gases",
    .headings = kEnergyHeadings,
    .keys = PromptKeys::any_key_leaves,
    .prompts = kEnergyPrompts,
    .results = kEnergyResults,
    .formula = energy_change,
    .offered = energy::change,
    .constants = kEnergyConstants,
};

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
};

}  // namespace chemistry

const TopicMenu& chemistry_topic() { return chemistry::kMenu; }
