#include "companions/base/companion_prompt.h"

#include <cmath>

#include "common/number_format.h"
#include "common/program_values.h"
#include "winkit/entry.h"
#include "winkit/message.h"
#include "winkit/screen.h"

namespace {
constexpr int kFieldCells = 14;  // the number field's thirteen characters and its cursor
}

std::string quantity_text(double value, int decimals) {
    if (!std::isfinite(value)) return kNotFiniteText;
    const double size = std::fabs(value);
    // Zero needs its own test, since it lies below 0.01. With 2 decimals 0 gives 0.00 and 0.01
    // stays fixed, while 0.005 gets an exponent.
    if (size == 0.0 || (size >= 0.01 && size < 1e6)) return c_format("%.*f", decimals, value);
    return c_format("%.*e", decimals, value);
}

void show_error(std::string_view text) { show_notice(text, colours().error_message, false); }

Answer ask_number(int row, int col, std::string_view prompt, double& value, bool keep) {
    put_text(row, col, colours().menu_text, prompt);
    const int field = col + text_width(prompt) + 1;
    // The value kept is told while the field waits, so that the user sees
    // that it was not forgotten.
    if (keep) show_notice("Enter alone keeps " + quantity_text(value, 3), colours().menu_text, false);
    for (;;) {
        clear_region(row, field, row, field + kFieldCells - 1);
        double typed = 0.0;
        const int result = edit_number(row, field, colours().menu_box, typed);
        if (result == entry::escape) return Answer::escape;
        if (result == entry::taken && std::isfinite(typed)) {
            value = typed;
            clear_messages_line();
            return Answer::taken;
        }
        if (result == entry::empty && keep) {
            put_text(row, field, colours().menu_box, quantity_text(value, 3));
            clear_messages_line();
            return Answer::taken;
        }
        if (result == entry::taken) show_error("That number is too large to work with; type another.");
        else if (result == entry::empty) show_error("Type a number, or press Escape to go back.");
    }
}

Answer ask_number(int row, int col, std::string_view prompt, double& value, bool keep, const ValueCheck& problem) {
    for (;;) {
        // The inner call stores a number before the check has seen it, so it works on a copy and a
        // refused number does not reach value.
        double typed = value;
        if (ask_number(row, col, prompt, typed, keep) == Answer::escape) return Answer::escape;
        if (const std::optional<std::string_view> why = problem(typed)) {
            show_error(*why);
            keep = false;
            continue;
        }
        value = typed;
        return Answer::taken;
    }
}
