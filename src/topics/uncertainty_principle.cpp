#include "topics/uncertainty_principle.h"

#include <span>

#include "solver/prompt.h"
#include "solver/steps.h"
#include "winkit/areas.h"

namespace quantum {

using namespace solver;

namespace {

// Each direction's caption frame: "Momentum Uncertianty" stands in a frame
// of the caption's own colour.
constexpr Colour kFrames[] = {&ColourScheme::menu_text, &ColourScheme::menu_text, &ColourScheme::menu_text,
                              &ColourScheme::menu_box};

}  // namespace

void uncertainty_flow(const Description& d) {
    Offer offer(d);
    int current = 1;
    for (;;) {
        begin_pass(d);
        draw_headings(d.headings);
        const int chosen = choose_unknown(d, current);
        if (chosen == 0) return;
        const std::size_t direction = static_cast<std::size_t>(chosen - 1);
        const Quantity& q = d.quantities[direction];
        show_caption_box(d.menu->caption_row, q.caption.col, colours().*kFrames[direction], colours().menu_box,
                         q.caption.text);
        Values x{};
        if (!PassPrompts(d).ask(q.prompt, x[q.prompt.slot])) return;
        const Solved s = d.formula(direction, x);
        show_results(d, std::span(&q.result, 1), s);
        if (end_pass(d, offer.after(s))) return;
    }
}

}  // namespace quantum
