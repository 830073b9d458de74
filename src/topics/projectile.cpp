// Projectile motion: the first pass asks for all three values; every later
// pass changes one of them through "Modify Select" and shows the new range.
#include "common/program_values.h"
#include "solver/prompt.h"
#include "solver/result_line.h"
#include "solver/steps.h"
#include "topics/physics_level2_flows.h"
#include "topics/physics_level2_formulas.h"
#include "winkit/info_screen.h"
#include "winkit/menu.h"
#include "winkit/screen.h"

namespace physics_level2 {

using namespace solver;

namespace {

constexpr int kAllValues = 0;  // the first pass, and F1 at "Modify Select": no single value

// The item chosen in "Modify Select" (1 to 3), kAllValues for F1, or -1 to leave.
int value_to_change(const VariableMenu& m, int& current) {
    const int result = run_menu({.top = m.row, .left = m.col, .items = m.items, .title = m.title,
                                 .initial = current, .save = true});
    if (result == menu_result::f1) return kAllValues;
    if (result < 1 || result >= static_cast<int>(m.items.size())) return -1;  // Escape or "Exit"
    current = result;
    return result;
}

// Asks the prompts of this pass: all of them on the first, the chosen one
// later. False when the user left.
bool ask_values(const Description& d, int chosen, bool first_pass, Values& x) {
    PassPrompts prompts(d);
    for (std::size_t i = 0; i < d.prompts.size(); ++i) {
        if (!first_pass && static_cast<int>(i) + 1 != chosen) continue;
        const Prompt& p = d.prompts[i];
        if (p.slot == projectile::velocity) show_f1_hint(d.subject);
        if (!prompts.ask(p, x[p.slot])) return false;
    }
    return true;
}

void show_range(const Description& d, const Values& x) {
    const ResultLine& line = d.results.front();
    // The gravity prompt takes its default for 0, so the range is always had.
    const double range = d.formula(0, x).results[0];
    // The whole line: a shorter range must not leave digits of a longer one.
    clear_region(line.row, line.col, line.row, 78);
    show_result(line.row, line.col, colours().*line.colour, line.label, range, line.unit);
}

}  // namespace

void projectile_flow(const Description& d) {
    clear_solver_work_area();
    draw_headings(d.headings);
    Values x{};
    int current = 1;
    for (bool first_pass = true;; first_pass = false) {
        const int chosen = first_pass ? kAllValues : value_to_change(*d.menu, current);
        if (chosen < 0 || !ask_values(d, chosen, first_pass, x)) {
            clear_solver_work_area();
            return;
        }
        show_range(d, x);
    }
}

}  // namespace physics_level2
