// run_solver: the two common shapes of a solver, walked from its description.
#include <algorithm>
#include <vector>

#include "solver/description.h"
#include "solver/steps.h"

namespace solver {

namespace {

// Straight from the inputs: ask, compute, show, end the pass.
void run_direct(const Description& d) {
    for (;;) {
        Values x{};
        begin_pass(d);
        draw_headings(d.headings);
        PassPrompts prompts(d);
        for (const Prompt& p : d.prompts)
            if ((p.asked_when == nullptr || p.asked_when(x)) && !prompts.ask(p, x[p.slot])) return;
        const Solved s = d.formula(0, x);
        show_results(d, d.results, s);
        if (end_pass(d, offered_value(d, s))) return;
    }
}

// The quantities' prompts are asked from the top of the screen down.
std::vector<std::size_t> prompt_order(const Description& d) {
    std::vector<std::size_t> order(d.quantities.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::ranges::stable_sort(order, {}, [&d](std::size_t i) { return d.quantities[i].prompt.row; });
    return order;
}

// Choose the unknown, ask for the others, solve for it.
void run_choose_unknown(const Description& d) {
    const std::vector<std::size_t> order = prompt_order(d);
    int current = 1;
    for (;;) {
        Values x{};
        begin_pass(d);
        draw_headings(d.headings);
        const int chosen = choose_unknown(d, current);
        if (chosen == 0) return;
        const std::size_t unknown = static_cast<std::size_t>(chosen - 1);
        const Quantity& q = d.quantities[unknown];
        show_caption(*d.menu, q.caption);
        PassPrompts prompts(d);
        for (const std::size_t i : order)
            if (i != unknown && !prompts.ask(d.quantities[i].prompt, x[i])) return;
        const Solved s = d.formula(unknown, x);
        show_results(d, answer_lines(q), s);
        if (end_pass(d, offered_value(d, s))) return;
    }
}

}  // namespace

void run_solver(const Description& d) {
    if (d.flow != nullptr) d.flow(d);
    else if (d.menu != nullptr) run_choose_unknown(d);
    else run_direct(d);
}

}  // namespace solver
