// The commands that move numbers between the stack and the registers.
#include <cmath>

#include "common/program_values.h"
#include "registers/register_dialogues.h"
#include "calculator/calculator_screen.h"
#include "calculator/commands.h"
#include "winkit/entry.h"
#include "winkit/message.h"

namespace {

// The register the user picks, or 0 after Escape (which clears the notice).
int ask_register() {
    const int r = pick_register(kPickTop, kPickLeft);
    if (r == 0) clear_messages_line();
    return r;
}

}  // namespace

Effect store_x_to_register() {
    const int r = ask_register();
    if (r == 0) return {};
    registers()[r] = stack_x();
    return {.registers = true};
}

Effect push_register() {
    const int r = ask_register();
    if (r == 0) return {};
    return push_value(registers()[r]);
}

Effect clear_register() {
    const int r = ask_register();
    if (r == 0) return {};
    registers()[r] = 0.0;
    return {.registers = true};
}

Effect enter_into_register() {
    double value = 0.0;
    const int code = edit_number(kEntryRow, kEntryCol, colours().menu_box, value);
    if (code == entry::escape) {
        // The typed text went nowhere; it must not stay on the entry line.
        clear_entry_line();
        return {};
    }
    const int r = ask_register();
    clear_entry_line();
    if (r == 0) return {};
    if (!std::isfinite(value)) {
        refuse_out_of_range();
        return {};
    }
    registers()[r] = value;
    return {.registers = true};
}
