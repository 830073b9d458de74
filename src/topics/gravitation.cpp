// Gravitational force: New values asks again on the same screen, and the
// value offered for saving is the last force had (G itself at first).
#include "common/program_values.h"
#include "solver/prompt.h"
#include "solver/steps.h"
#include "topics/physics_level2_flows.h"
#include "topics/physics_level2_formulas.h"
#include "winkit/screen.h"

namespace physics_level2 {

using namespace solver;

void gravitation_flow(const Description& d) {
    clear_solver_work_area();
    double offered = kGravitationalConstant;
    for (;;) {
        draw_headings(d.headings);
        Values x{};
        PassPrompts prompts(d);
        for (const Prompt& p : d.prompts)
            if (!prompts.ask(p, x[p.slot])) return;
        const Solved s = d.formula(0, x);
        // The last force's line goes, so that it is never read as this one's.
        for (const ResultLine& line : d.results) clear_region(line.row, line.col, line.row, 78);
        show_results(d, d.results, s);
        if (s.has(0)) offered = s.results[0];
        if (end_pass(d, offered)) return;
    }
}

}  // namespace physics_level2
