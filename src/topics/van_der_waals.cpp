#include "topics/van_der_waals.h"

#include <optional>
#include <string>

#include "solver/prompt.h"
#include "solver/result_line.h"
#include "solver/steps.h"
#include "topics/chemistry_formulas.h"
#include "winkit/menu.h"
#include "winkit/screen.h"

using namespace solver;

namespace {

using chemistry::Gas;
using chemistry::kGases;

constexpr auto kGasTexts = item_texts<kGases, &Gas::menu_text>();

// The gas menu opens on its first gas every time. Null when the user left
// (the work area is then cleared).
const Gas* choose_gas() {
    const std::optional<int> r =
        choose_from_menu({.top = 6, .left = 60, .items = kGasTexts, .initial = 1, .save = true});
    if (r) return &kGases[static_cast<std::size_t>(*r - 1)];
    clear_solver_work_area();
    return nullptr;
}

// The gas's name in a box of its own, written as console output so that it
// takes the colours already there, and its two constants in a box below;
// both stand right of the widest echoes and result lines.
void show_gas(const Gas& gas) {
    const ColourScheme& c = colours();
    draw_box(11, kNameBoxLeft, c.menu_box, 1, 10, 4);
    put_console_text(12, kNameBoxLeft + 1, std::string(gas.menu_text) + " Gas");
    draw_box(14, kConstantsBoxLeft, c.menu_box, 2, 12, 4);
    show_result(15, kConstantsBoxLeft + 1, c.menu_text, "a=", gas.a, "");
    show_result(16, kConstantsBoxLeft + 1, c.menu_text, "b=", gas.b, "");
}

}  // namespace

void van_der_waals_flow(const Description& d) {
    Offer offer(d);
    int current = 1;
    for (;;) {
        const std::optional<std::size_t> unknown = begin_choose_unknown_pass(d, current);
        if (!unknown) return;
        const Gas* gas = choose_gas();
        if (gas == nullptr) return;
        show_gas(*gas);
        Values x{};
        x[chemistry::vdw::a] = gas->a;
        x[chemistry::vdw::b] = gas->b;
        if (!ask_for_the_others(d, *unknown, x)) return;
        if (solve_and_end_pass(d, *unknown, x, answer_lines(d, d.quantities[*unknown]), offer)) return;
    }
}
