// Quantum Physics: the topic menu and its solvers, each a description over
// the formulas of quantum_formulas.h.
#include "topics/quantum.h"

#include "topics/quantum_formulas.h"
#include "topics/quantum_info.h"
#include "topics/topic_menu.h"
#include "topics/uncertainty_principle.h"

namespace quantum {

using namespace solver;

namespace {

// A pointer to a member of ColourScheme, not a colour: the value is looked up in the scheme when a
// line is drawn, so these constant tables need no change when the scheme does.
constexpr Colour kBoxColour = &ColourScheme::menu_box;

constexpr Prompt kRadiancyPrompts[] = {
    {7, 5, "Enter temperature of black body in Kelvin :", " °K", black_body::temperature}};
constexpr ResultLine kRadiancyResults[] = {
    {15, 10, "Lamda_max : ", " Angstroms", black_body::peak_angstroms, kBoxColour},
    {16, 10, "Radiancy  : ", " W/m²", black_body::radiancy, kBoxColour},
};
constexpr Constant kRadiancyConstants[] = {
    {"Wien's constant", kWien, "m·K"}, {"Stefan-Boltzmann constant σ", kStefanBoltzmann, "W/(m²·K^4)"}};

constexpr std::string_view kRadiancyFormulas[] = {"λmax = b/T   (Wien's displacement law)", "R = σ·T^4   (Stefan-Boltzmann law)"};
constexpr Named kRadiancyInputs[] = {{black_body::temperature, "Temperature", "T", "K"}};
constexpr Named kRadiancyOutputs[] = {
    {black_body::peak_angstroms, "Peak wavelength", "λmax", "Å"},
    {black_body::radiancy, "Radiancy", "R", "W/m²"},
};

constexpr Description kSpectralRadiancy{
    .subject = "Spectral Radiancy",
    .info = spectral_radiancy_info,
    .info_row = 5,
    .prompts = kRadiancyPrompts,
    .results = kRadiancyResults,
    .formula = spectral_radiancy,
    .error_at = {15, 10},
    .offered = black_body::peak_metres,
    .constants = kRadiancyConstants,
    .offers_last_result = true,
    .id = "quantum.radiancy",
    .formulas = kRadiancyFormulas,
    .inputs = kRadiancyInputs,
    .outputs = kRadiancyOutputs,
};

constexpr Heading kDeBroglieHeadings[] = {
    {5, 10, "This function calculates the De Broglie wavelength of an"},
    {6, 10, "electron which is accelerated by a potential V."},
    {7, 10, "Formula: lambda = h/√(2*Mo*e*V)"},
};
// 100 V gives √(2.9188e-49 · 100) = 5.403e-24, and h divided by that is 1.226e-10 m, shown as
// about 1.23 angstroms. Zero and negative voltages are refused by the formula.
constexpr Prompt kDeBrogliePrompts[] = {{12, 10, "Enter Accelerating Voltage (Volts) :", " V", electron::voltage}};
// Serves both de Broglie and Compton, since both formulas fill the same wavelength slots. A change
// of row or unit here shows in both solvers.
constexpr ResultLine kWavelengthResult[] = {{15, 10, "Lambda     : ", " Angstroms", wavelength::angstroms, kBoxColour}};
constexpr Constant kDeBroglieConstants[] = {{"Planck's constant h", kPlanck, "J·s"},
                                            {"2·Mo·e (electron)", kTwoElectronMassCharge, "kg·C"}};

constexpr std::string_view kDeBroglieFormulas[] = {"λ = h/√(2·me·e·V)   (an electron: me its mass, e its charge)"};
constexpr Named kDeBroglieInputs[] = {{electron::voltage, "Accelerating voltage", "V", "V"}};
constexpr Named kWavelengthOutputs[] = {{wavelength::angstroms, "Wavelength", "λ", "Å"}};

constexpr Description kDeBroglie{
    .subject = "De Broglie wavelength",
    .headings = kDeBroglieHeadings,
    .keys = PromptKeys::any_key_leaves,
    .prompts = kDeBrogliePrompts,
    .results = kWavelengthResult,
    .formula = de_broglie_wavelength,
    .error_at = {15, 10},
    .offered = wavelength::metres,
    .constants = kDeBroglieConstants,
    .offers_last_result = true,
    .id = "quantum.de-broglie",
    .formulas = kDeBroglieFormulas,
    .inputs = kDeBroglieInputs,
    .outputs = kWavelengthOutputs,
};

constexpr Heading kComptonHeadings[] = {{5, kCentred, "--- COMPTONS SHIFT ---"}};
constexpr Prompt kComptonPrompts[] = {{7, 5, "Enter shift of photons (deg)   :", " °", photon::angle}};
constexpr Constant kComptonConstants[] = {{"Planck's constant h", kPlanck, "J·s"},
                                          {"1/(Mo·c) (electron)", kOverElectronMassC, "s/(kg·m)"}};

constexpr std::string_view kComptonFormulas[] = {"Δλ = h·(1 - cos θ)/(me·c)   (me the electron's mass)"};
constexpr Named kComptonInputs[] = {{photon::angle, "Scattering angle", "θ", "°"}};
constexpr Named kComptonOutputs[] = {{wavelength::angstroms, "Wavelength shift", "Δλ", "Å"}};

constexpr Description kCompton{
    .subject = "Compton Shift",
    .info = compton_info,
    .info_row = 5,
    .headings = kComptonHeadings,
    .prompts = kComptonPrompts,
    .results = kWavelengthResult,
    .formula = compton_shift,
    .offered = wavelength::metres,
    .constants = kComptonConstants,
    .hint_subject = "Comptons Shift",
    .id = "quantum.compton",
    .formulas = kComptonFormulas,
    .inputs = kComptonInputs,
    .outputs = kComptonOutputs,
};

constexpr Heading kUncertaintyHeadings[] = {{6, 10, "█ THE UNCERTAINTY PRINCIPLE █"}};
constexpr std::string_view kDirections[] = {"Energy", "Time", "Location", "Momentum", "Exit to previous menu"};
// Each direction asks for its partner (partner_of), into the partner's own slot.
constexpr Quantity kDirectionQuantities[] = {
    {{"Energy Uncertainty", 50}, {11, 10, "Enter Time Uncertainty (secs) :", " secs", uncertain::time},
     {14, 10, "Uncertainty in E >=", " Joules", 0, kBoxColour}},
    {{"Time Uncertainty", 50}, {11, 10, "Enter Energy Uncertainty (Joules) :", " Joules", uncertain::energy},
     {14, 10, "Uncertainty in T >=", " sec", 0, kBoxColour}},
    {{"Location Uncertainty", 50}, {11, 10, "Enter Momentum Uncertainty (kg ■ m/s) :", " kg ■ m/s", uncertain::momentum},
     {14, 10, "Uncertainty in X >=", " meters", 0, kBoxColour}},
    {{"Momentum Uncertianty", 50}, {11, 10, "Enter Location Uncertainty (meters) :", " meters", uncertain::location},
     {14, 10, "Uncertainty in P >=", " kg ■ m/s", 0, kBoxColour}},
};
constexpr VariableMenu kDirectionMenu = variable_menu(kDirections, kDirectionQuantities,
    {.row = 5, .col = 50, .title = "Uncertainty", .clear_bottom = 5, .clear_left = 50, .caption_row = 6});
constexpr Constant kUncertaintyConstants[] = {{"h/4π", kPlanckOverFourPi, "J·s"}};

constexpr std::string_view kUncertaintyFormulas[] = {"ΔE·Δt ≥ h/(4·π)", "Δx·Δp ≥ h/(4·π)"};
// Quantity n is slot n; each is solved for from its partner.
constexpr Named kUncertaintyInputs[] = {
    {uncertain::energy, "Energy", "ΔE", "J", "ΔE ≥ h/(4·π·Δt)"},
    {uncertain::time, "Time", "Δt", "s", "Δt ≥ h/(4·π·ΔE)"},
    {uncertain::location, "Location", "Δx", "m", "Δx ≥ h/(4·π·Δp)"},
    {uncertain::momentum, "Momentum", "Δp", "kg·m/s", "Δp ≥ h/(4·π·Δx)"},
};

constexpr Description kUncertainty{
    .subject = "Uncertainty Principle",
    .info = uncertainty_info,
    .info_row = 6,
    .headings = kUncertaintyHeadings,
    .keys = PromptKeys::any_key_leaves,
    .menu = &kDirectionMenu,
    .quantities = kDirectionQuantities,
    .asks_partner_only = true,
    .formula = uncertainty_principle,
    .constants = kUncertaintyConstants,
    .flow = uncertainty_flow,
    .offers_last_result = true,
    .id = "quantum.uncertainty",
    .formulas = kUncertaintyFormulas,
    .inputs = kUncertaintyInputs,
};

// The asterisk is plain text, kept by hand: it stands on the three solvers whose description sets
// info. The leading blank on the other items keeps the names aligned.
constexpr TopicItem kItems[] = {
    solver_item("*Spectral Radiancy", kSpectralRadiancy),
    solver_item(" De Broglie wavelength of electron as f(V)", kDeBroglie),
    solver_item("*Compton Shift", kCompton),
    solver_item("*Uncertainty Principle (simple)", kUncertainty),
    conversion_item(" Unit Conversions"),
    calculator_item(" SV Calculator"),
    leave_item(" Return to main menu"),
};

}  // namespace

constexpr TopicMenu kMenu{
    .section_title = "> QUANTUM <",
    .notice = "The selections with the '*' have an INFO Screen.",
    .notice_colour = &ColourScheme::menu_text,
    .top = 8,
    .left = 16,
    .columns = 1,
    .title = "Select",
    .items = kItems,
    .id = "quantum",
};

}  // namespace quantum

const TopicMenu& quantum_topic() { return quantum::kMenu; }
