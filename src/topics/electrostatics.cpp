// Electrostatics/Dynamics: the topic menu and its solvers, each a description
// over the formulas of electrostatics_formulas.h.
#include "topics/electrostatics.h"

#include "solver/steps.h"
#include "topics/coulombs_law.h"
#include "topics/electrostatics_formulas.h"
#include "topics/electrostatics_info.h"
#include "topics/topic_menu.h"

namespace electrostatics {

using namespace solver;

namespace {

constexpr Colour kBoxColour = &ColourScheme::menu_box;

constexpr Heading kCoulombHeadings[] = {
    {5, 4, "Coulombs Law: This selection uses the formula"},
    {6, 4, "Fe = k * q1*q2/r^2   where k = 8.988e9 N ∙ m²/C²"},
    {7, 4, "Any variable can be solved for."},
};
constexpr std::string_view kCoulombItems[] = {"Charge", "Separation", "Force", "Exit Selection"};
// The flow shows every line of kCoulombResults, so a quantity's own line
// only says where its answer stands: in the quantity's own slot.
constexpr ResultLine answer_in(std::size_t slot) { return {0, 0, "", "", slot}; }
constexpr Quantity kCoulombQuantities[] = {
    {{"SOLVE FOR CHARGE", 55}, {11, 4, "Enter charge of point two (in coulombs)  :", " coulombs"},
     answer_in(coulomb::charge2)},
    {{"SOLVE FOR SEPARATION", 52}, {12, 4, "Enter distance between them (in meters)  :", " m"},
     answer_in(coulomb::separation)},
    {{"SOLVE FOR FORCE", 55}, {13, 4, "Enter Force between them  (in Newtons)   :", " N"}, answer_in(coulomb::force)},
};
constexpr VariableMenu kCoulombMenu = variable_menu(kCoulombItems, kCoulombQuantities,
    {.row = 5, .col = 59, .title = "Select", .clear_bottom = 9, .clear_left = 52, .caption_row = 5});
constexpr Prompt kFirstCharge[] = {
    {10, 4, "Enter charge of point one (in coulombs)  :", " coulombs", coulomb::charge1}};
constexpr ResultLine kCoulombResults[] = {
    {15, 4, "Electric Force   :", " N", coulomb::force, kBoxColour},
    {16, 4, "Separation       :", " meters", coulomb::separation, kBoxColour},
    {17, 4, "Charge Q1        :", " coulombs", coulomb::charge1, kBoxColour},
    {18, 4, "Charge Q2        :", " coulombs", coulomb::charge2, kBoxColour},
};
constexpr Constant kCoulombConstants[] = {{"Coulomb constant k", kCoulomb, "N·m²/C²"}};

constexpr std::string_view kCoulombFormulas[] = {"Fe = k·q1·q2/r²   (k = 8.988e9 N·m²/C²)"};
constexpr Named kCoulombInputs[] = {
    {coulomb::charge2, "Charge", "q2", "C", "q2 = Fe·r²/(k·q1)"},
    {coulomb::separation, "Separation", "r", "m", "r = √(k·q1·q2/Fe)"},
    {coulomb::force, "Force", "Fe", "N", "Fe = k·q1·q2/r²"},
    {coulomb::charge1, "Charge Q1", "q1", "C"},
};
// Every line shows one of the values, the one solved for among them.
constexpr Named kCoulombOutputs[] = {
    {coulomb::force, "Electric force", "Fe", "N"},
    {coulomb::separation, "Separation", "r", "m"},
    {coulomb::charge1, "Charge Q1", "q1", "C"},
    {coulomb::charge2, "Charge Q2", "q2", "C"},
};

constexpr Description kCoulombsLaw{
    .subject = "Coulombs Law",
    .info = coulomb_info,
    .info_row = 5,
    .headings = kCoulombHeadings,
    .keys = PromptKeys::info_at_first,
    .menu = &kCoulombMenu,
    .quantities = kCoulombQuantities,
    .prompts = kFirstCharge,
    .results = kCoulombResults,
    .formula = coulombs_law,
    .error_at = {17, 25},
    .constants = kCoulombConstants,
    .flow = coulombs_law_flow,
    .first_offer = kCoulomb,
    .id = "electrostatics.coulomb",
    .formulas = kCoulombFormulas,
    .inputs = kCoulombInputs,
    .outputs = kCoulombOutputs,
};

constexpr Heading kFieldHeadings[] = {
    {5, 5, "Calculation of electric field and voltage at x"},
    {6, 5, "distance from a charged point particle, it assumes"},
    {7, 5, "free space."},
};
constexpr Prompt kFieldPrompts[] = {
    {10, 5, "Enter charge        :", " coulombs", point_charge::charge},
    {11, 5, "Distance   (meters) :", " meters", point_charge::distance},
};
// The field and voltage slots have the same numbers as charge and distance, so these lines must be
// given the formula's results; from the entries they would print the charge as a field.
constexpr ResultLine kFieldResults[] = {
    {14, 5, "Electric Field  :", " N/C", point_charge::field, kBoxColour},
    {15, 5, "Voltage         :", " J/C", point_charge::voltage, kBoxColour},
};
// The formula divides by this product as one stored constant, so the product is listed here and
// not the permittivity alone.
constexpr Constant kFieldConstants[] = {{"4πεo", kFourPiEpsilon, "F/m"}};

constexpr std::string_view kFieldFormulas[] = {"E = q/(4·π·ε0·r²)", "V = q/(4·π·ε0·r)"};
constexpr Named kFieldInputs[] = {
    {point_charge::charge, "Charge", "q", "C"},
    {point_charge::distance, "Distance", "r", "m"},
};
constexpr Named kFieldOutputs[] = {
    {point_charge::field, "Electric field", "E", "N/C"},
    {point_charge::voltage, "Electric potential", "V", "V"},
};

constexpr Description kFieldAndVoltage{
    .subject = "Field/Voltage",
    .info = field_voltage_info,
    .info_row = 5,
    .headings = kFieldHeadings,
    .prompts = kFieldPrompts,
    .results = kFieldResults,
    .formula = field_and_voltage,
    .offered = point_charge::field,
    .constants = kFieldConstants,
    .offers_last_result = true,
    .hint_subject = "Electric Field",
    .id = "electrostatics.field",
    .formulas = kFieldFormulas,
    .inputs = kFieldInputs,
    .outputs = kFieldOutputs,
};

constexpr Heading kCapacitorHeadings[] = {
    {5, 5, "This function calculates a Parallel Plate Capacitor"},
    {6, 5, "A is in meters² and d is the distance between plates."},
    {7, 5, "The formula used is:  C = εoA/d"},
};
constexpr Prompt kCapacitorPrompts[] = {
    {10, 5, "Enter area  (m²)   :", " m²", capacitor::area},
    {11, 5, "Distance in meters :", " m", capacitor::separation},
};
// Slot 0 is where the line finds the single value that plate_capacitor hands back through
// solver::answer.
constexpr ResultLine kCapacitorResults[] = {{12, 5, "Capacitance  :", " F", 0, kBoxColour}};
constexpr Constant kCapacitorConstants[] = {{"Permittivity of free space εo", kPermittivity, "F/m"}};

constexpr std::string_view kCapacitorFormulas[] = {"C = ε0·A/d"};
constexpr Named kCapacitorInputs[] = {
    {capacitor::area, "Area", "A", "m²"},
    {capacitor::separation, "Distance between plates", "d", "m"},
};
constexpr Named kCapacitorOutputs[] = {{0, "Capacitance", "C", "F"}};

constexpr Description kPlateCapacitor{
    .subject = "Parallel Plate Capacitor",
    .headings = kCapacitorHeadings,
    .keys = PromptKeys::any_key_leaves,
    .prompts = kCapacitorPrompts,
    .results = kCapacitorResults,
    .formula = plate_capacitor,
    .constants = kCapacitorConstants,
    .offers_last_result = true,
    .id = "electrostatics.capacitor",
    .formulas = kCapacitorFormulas,
    .inputs = kCapacitorInputs,
    .outputs = kCapacitorOutputs,
};

constexpr Heading kInductanceHeadings[] = {
    {5, 5, "This function calculates inductance by definition."},
    {6, 5, "The formula used is: L=NΦ/i where N=turns,i=current"},
    {7, 5, "Φ = Magnetic Flux, L=inductance."},
};
// Each slot is named by the coil enum, which inductance reads by the same names, so the prompts
// could be reordered on screen without touching the formula. With 100 turns, 0.02 T∙m² and 5 Amps
// the result is 0.4 Henries.
constexpr Prompt kInductancePrompts[] = {
    {10, 5, "Enter Number of Turns   :", " turns", coil::turns},
    {11, 5, "Magnetic Flux           :", " T∙m²", coil::flux},
    {12, 5, "Current (in amps)       :", " Amps", coil::current},
};
constexpr ResultLine kInductanceResults[] = {{14, 5, "Inductance              :", " Henries", 0, kBoxColour}};

constexpr std::string_view kInductanceFormulas[] = {"L = N·Φ/i"};
constexpr Named kInductanceInputs[] = {
    {coil::turns, "Number of turns", "N", kUnitless},
    {coil::flux, "Magnetic flux", "Φ", "Wb"},
    {coil::current, "Current", "i", "A"},
};
constexpr Named kInductanceOutputs[] = {{0, "Inductance", "L", "H"}};

constexpr Description kInductance{
    .subject = "Inductance Defined",
    .headings = kInductanceHeadings,
    .keys = PromptKeys::any_key_leaves,
    .prompts = kInductancePrompts,
    .results = kInductanceResults,
    .formula = inductance,
    .offers_last_result = true,
    .id = "electrostatics.inductance",
    .formulas = kInductanceFormulas,
    .inputs = kInductanceInputs,
    .outputs = kInductanceOutputs,
};

// The force a field exerts on a moving charge: no calculation, the explanation only.
constexpr std::string_view kMagneticFieldFormulas[] = {"Fb = q·v × B"};

constexpr Description kMagneticField{
    .subject = "Magnetic Field",
    .info = magnetic_field_info,
    .info_row = 3,
    .flow = show_info,  // an explanation and nothing to compute
    .id = "electrostatics.magnetic-field",
    .formulas = kMagneticFieldFormulas,
};

// The * is typed by hand and agrees with the descriptions that set info: Coulomb, field and
// magnetic field. Giving another solver an info screen means changing its text here too, or the
// menu's notice will be wrong about it.
constexpr TopicItem kItems[] = {
    solver_item("*Coulombs Law", kCoulombsLaw),
    solver_item("*Electric Field & Voltage Potential", kFieldAndVoltage),
    solver_item(" Parallel Plate Capacitor", kPlateCapacitor),
    solver_item("*Information of Magnetic Field", kMagneticField),
    solver_item(" Inductance Defined", kInductance),
    conversion_item(" Conversion Utility"),
    leave_item(" Return to main menu"),
};

}  // namespace

constexpr TopicMenu kMenu{
    .section_title = "> ELECTROSTATICS/DYNAMICS <",
    .notice = "The Selections with * have an info screen.",
    .notice_colour = &ColourScheme::menu_box,
    .top = 7,
    .left = 21,
    .columns = 1,
    .title = "Electrostatics/Dyanamics",
    .items = kItems,
    .id = "electrostatics",
};

}  // namespace electrostatics

// Hands out the same table that electrostatics_menu runs, so both callers see one set of items.
const TopicMenu& electrostatics_topic() { return electrostatics::kMenu; }
