/*
 * Runs the utility menu, calling the chosen action and then showing the menu again on the item
 * just used. It goes on until Escape or the return item ends the loop.
 */
#include "shell/utility_menu.h"

#include <string_view>

#include "registers/register_files.h"
#include "shell/colour_menu.h"
#include "shell/companions.h"
#include "shell/program_screens.h"
#include "solver/result_line.h"
#include "winkit/areas.h"
#include "winkit/menu.h"
#include "winkit/message.h"

namespace {

// "Change Colors" comes last so that a monochrome display simply gets one item fewer.
constexpr std::string_view kUtilityItems[] = {
    "Write Registers", "Read Registers", "Print Registers",     "Credits",
    "Shell to Dos",    "Set Digits Right of Decimal", "Return to Main Menu", "Change Colors",
};

// The values match the places in kUtilityItems, counted from 1, with 0 for Escape. An entry added
// to one must go to the same place in the other.
enum UtilityItem {
    kEscape = 0,
    kWriteRegisters = 1,
    kReadRegisters,
    kPrintRegisters,
    kCredits,
    kShellToDos,
    kSetDigits,
    kReturnToMain,
    kChangeColours,
};

}  // namespace

void utility_menu(int monitor_flag, int font_mode) {
    clear_work_area();
    // Monitor flag 1 gets all 8 items and other values the first 7, which leaves kChangeColours
    // out of reach.
    const std::size_t count = monitor_flag == 1 ? std::size(kUtilityItems) : std::size(kUtilityItems) - 1;
    MenuRequest menu{.top = 6, .left = 24, .items = MenuItems(kUtilityItems, count), .title = "UTILITY MENU"};
    int current = 1;
    for (bool more = true; more;) {
        // A result below 1 (F1) brings the menu back on its first item.
        menu.initial = current;
        current = run_menu(menu);
        switch (current) {
            case kWriteRegisters: write_register_file(); break;
            case kReadRegisters: read_register_file(); break;
            case kPrintRegisters: print_registers(); break;
            case kCredits: show_credits(font_mode); break;
            case kShellToDos: shell_to_dos(); break;
            case kSetDigits: decimal_digits(0); break;
            case kChangeColours:
                // An older message goes first, as change_colours reports its own outcome.
                clear_messages_line();
                change_colours(monitor_flag);
                break;
            case kReturnToMain:
            case kEscape: more = false; break;
            default: break;
        }
    }
    // The work area and the message line are left empty for the screen that follows.
    clear_work_area();
    clear_messages_line();
}
