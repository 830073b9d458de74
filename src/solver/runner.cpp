// run_solver: the two common shapes of a solver, walked from its description.
#include "solver/description.h"
#include "solver/steps.h"
#include "winkit/screen.h"

namespace solver {

namespace {

// Straight from the inputs: ask, compute, show, end the pass.
void run_direct(const Description& d) {
    Offer offer(d);
    for (bool first = true;; first = false) {
        Values x{};
        if (first || !d.keeps_screen) begin_pass(d);
        draw_headings(d.headings);
        PassPrompts prompts(d);
        for (const Prompt& p : d.prompts)
            if ((p.asked_when == nullptr || p.asked_when(x)) && !prompts.ask(p, x[p.slot])) return;
        if (d.keeps_screen)
            for (const ResultLine& line : d.results) clear_region(line.row, line.col, line.row, 78);
        if (solve_and_end_pass(d, 0, x, d.results, offer)) return;
    }
}

// Choose the unknown, ask for the others, solve for it.
void run_choose_unknown(const Description& d) {
    Offer offer(d);
    int current = 1;
    for (;;) {
        const std::optional<std::size_t> unknown = begin_choose_unknown_pass(d, current);
        if (!unknown) return;
        Values x{};
        if (!ask_for_the_others(d, *unknown, x)) return;
        if (solve_and_end_pass(d, *unknown, x, answer_lines(d, d.quantities[*unknown]), offer)) return;
    }
}

}  // namespace

void run_solver(const Description& d) {
    if (d.flow != nullptr) d.flow(d);
    else if (d.menu != nullptr) run_choose_unknown(d);
    else run_direct(d);
}

}  // namespace solver
