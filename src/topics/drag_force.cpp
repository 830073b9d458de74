// Drag force: the velocity, then the density from a menu of presets (or
// typed), the area and the drag coefficient, asked until it is valid.
#include <array>
#include <string_view>

#include "common/program_values.h"
#include "solver/prompt.h"
#include "solver/result_line.h"
#include "solver/steps.h"
#include "topics/physics_level2_flows.h"
#include "topics/physics_level2_formulas.h"
#include "winkit/entry.h"
#include "winkit/menu.h"
#include "winkit/message.h"
#include "winkit/screen.h"

namespace physics_level2 {

using namespace solver;

namespace {

struct Density {
    std::string_view item;
    double kg_per_m3;
};

// The last item has no value of its own: the user types it.
constexpr std::array<Density, 7> kDensities{{
    {"Density of Air (20°C)", 1.20},
    {"Density of Water (4°C)", 1000.0},
    {"Interstellar space", 1e-20},
    {"Best Vacumn", 1e-17},
    {"Helium", 0.179},
    {"Carbon Dioxide", 1.98},
    {"Enter your own", 0.0},
}};
constexpr auto kDensityItems = item_texts<kDensities, &Density::item>();


// The density chosen or typed, shown on its line. False when the user left.
bool ask_density(double& density) {
    const ColourScheme& c = colours();
    put_text(kDensityRow, 10, c.menu_text, "Enter Density   (kg/m cubed)   :");
    const std::optional<int> choice =
        choose_from_menu({.top = kDensityMenuTop, .left = kDensityMenuLeft, .items = kDensityItems, .title = "Select Density", .save = true});
    if (!choice) {
        clear_solver_work_area();
        return false;
    }
    if (*choice == static_cast<int>(kDensities.size())) edit_number(kDensityRow, 43, c.menu_box, density);
    else density = kDensities[static_cast<std::size_t>(*choice - 1)].kg_per_m3;
    show_result(kDensityRow, 42, c.menu_box, "", density, " kg/m cubed");
    return true;
}

// The coefficient, asked again with a notice until 0 < C <= 1.0.
bool ask_coefficient(PassPrompts& prompts, const Prompt& p, double& c) {
    for (;;) {
        if (!prompts.ask(p, c)) return false;
        if (drag_coefficient_accepted(c)) break;
        show_notice("0 < C <= 1.0 must be true - reenter data.", colours().error_message, false);
    }
    clear_messages_line();
    return true;
}

}  // namespace

std::span<const std::string_view> density_items() { return kDensityItems; }

void drag_force_flow(const Description& d) {
    const Prompt& velocity = d.prompts[0];
    const Prompt& area = d.prompts[1];
    const Prompt& coefficient = d.prompts[2];
    for (;;) {
        Values x{};
        begin_pass(d);
        draw_headings(d.headings);
        PassPrompts prompts(d);
        if (!prompts.ask(velocity, x[drag::velocity]) || !ask_density(x[drag::density]) ||
            !prompts.ask(area, x[drag::area]) || !ask_coefficient(prompts, coefficient, x[drag::coefficient]))
            return;
        const Solved s = d.formula(0, x);
        const bool nothing_to_drag =
            x[drag::velocity] == 0.0 || x[drag::density] == 0.0 || x[drag::area] == 0.0 || x[drag::coefficient] == 0.0;
        const ResultLine& line = d.results.front();
        if (nothing_to_drag) put_text(line.row, line.col, colours().menu_box, "The Drag Force is 0 Newtons.");
        else show_results(d, d.results, s);
        if (end_pass(d, offered_value(d, s))) return;
    }
}

}  // namespace physics_level2
