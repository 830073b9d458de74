// T switches the display mode; I explains the calculator.
#include <array>
#include <string_view>

#include "common/program_values.h"
#include "calculator/calculator_info.h"
#include "calculator/commands.h"
#include "registers/display_rule.h"
#include "winkit/info_screen.h"
#include "winkit/message.h"

Effect toggle_display_mode() {
    // Indexed by the new mode, so the order must match display_mode (0 Standard, 1 Scientific, 2
    // Engineering).
    static constexpr std::array<std::string_view, 3> kToggled = {
        "Toggled to Standard Mode", "Toggled to Scientific Mode", "Toggled to Engineering Mode"};
    // A reference, so the assignment below changes the program's own setting.
    int& mode = program().calculator.display_mode;
    mode = next_display_mode(mode);
    show_notice(kToggled[static_cast<std::size_t>(mode)], colours().menu_box, false);
    // No number has changed, but both boxes are redrawn to show the numbers in the new mode.
    return {.stack = true, .registers = true};
}

// Changes neither stack nor registers, hence the empty Effect.
Effect show_calculator_info() {
    show_info_screen(5, -1, colours().selected_text, colours().menu_text, colours().selected_text, calculator_info(),
                     "RPN Calculator", false);
    show_notice("", colours().menu_text, false);
    return {};
}
