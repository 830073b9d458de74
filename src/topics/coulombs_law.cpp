#include "topics/coulombs_law.h"

#include "solver/prompt.h"
#include "solver/steps.h"
#include "topics/electrostatics_formulas.h"
#include "winkit/info_screen.h"
#include "winkit/screen.h"

namespace electrostatics {

using namespace solver;

void coulombs_law_flow(const Description& d) {
    const Prompt& first_charge = d.prompts[0];
    Values x{};  // kept for the visit: a value not asked again stays as it was
    double offered = d.first_offer;  // the value solved for, the last pass that had one
    int current = 1;
    clear_solver_work_area();
    for (;;) {
        draw_headings(d.headings);
        show_f1_hint(d.subject);
        const int chosen = choose_unknown(d, current);
        if (chosen == 0) return;
        const std::size_t unknown = static_cast<std::size_t>(chosen - 1);
        show_caption(*d.menu, d.quantities[unknown].caption);
        // The unknown's prompt row is not asked: its value of a pass before goes.
        const Prompt& not_asked = d.quantities[unknown].prompt;
        clear_region(not_asked.row, not_asked.col, not_asked.row, 78);
        PassPrompts prompts(d);
        if (!prompts.ask(first_charge, x[coulomb::charge1])) return;
        for (std::size_t i = 0; i < d.quantities.size(); ++i)
            if (i != unknown && !prompts.ask(d.quantities[i].prompt, x[i])) return;
        const Solved s = d.formula(unknown, x);
        // The lines of the last pass go, so no digit of theirs lingers.
        clear_region(d.results.front().row, d.results.front().col, d.results.back().row, 78);
        show_results(d, d.results, s);
        if (!s.refused()) {
            x = s.results;
            offered = x[unknown];
        }
        if (end_pass(d, offered)) return;
    }
}

}  // namespace electrostatics
