#include <string>

#include "common/number_format.h"
#include "common/program_values.h"
#include "calculator/commands.h"
#include "winkit/message.h"

namespace {
StackLevels& levels() { return program().calculator.level; }
}  // namespace

double stack_x() { return levels()[0]; }
double stack_y() { return levels()[1]; }

void refuse_out_of_range() {
    show_notice(std::string("Result ") + kNotFiniteText + " - no execution", colours().selected_text, false);
}

Effect commit_levels(const StackLevels& next) {
    // A number too big for a double, or no number at all (a negative base to
    // a fractional power), would spread through every later result and could
    // be stored in a register and written to its file; keep the last good stack.
    if (!all_finite(next)) {
        refuse_out_of_range();
        return {};
    }
    levels() = next;
    return {.stack = true};
}

Effect set_x_to(double v) { return commit_levels(set_x(levels(), v)); }
Effect drop_result(double r) { return commit_levels(drop_with(levels(), r)); }
Effect push_value(double v) { return commit_levels(push(levels(), v)); }
