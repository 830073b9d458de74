#include "calculator/calculator.h"

#include "common/program_values.h"
#include "calculator/calculator_screen.h"
#include "calculator/commands.h"
#include "winkit/entry.h"
#include "winkit/input.h"
#include "winkit/message.h"
#include "winkit/screen.h"

namespace {

// A digit began a number: the entry field goes on from it, and Enter with
// something typed pushes the number.
Effect enter_number(int first_digit) {
    clear_entry_line();
    double value = 0.0;
    const int code = edit_number(kEntryRow, kEntryCol, colours().menu_box, value, first_digit);
    if (code == entry::taken) {
        // The stack refuses a number typed beyond a double (1e999) itself.
        const Effect pushed = push_value(value);
        if (pushed.stack) {
            show_notice("Number Entry", colours().menu_box, false);
            return pushed;
        }
    }
    // Nothing was pushed: the abandoned text must not look like a stack entry.
    clear_entry_line();
    return {};
}

}  // namespace

void run_calculator() {
    draw_calculator_screen();
    for (;;) {
        set_cursor(kEntryRow, kEntryCol);
        set_cursor_visible(true);
        // Only the keyboard starts a command or a number; the mouse has no
        // place on this screen until a number is being typed.
        const int first = getch();
        if (first == key::escape) break;
        Effect changed;
        if (first >= '0' && first <= '9') {
            changed = enter_number(first);
        } else if (first == key::extended) {
            changed = run_command({true, getch()});
        } else {
            changed = run_command({false, first});
        }
        if (changed.stack) draw_stack_values();
        if (changed.registers) draw_calculator_registers();
    }
    clear_screen();
}
