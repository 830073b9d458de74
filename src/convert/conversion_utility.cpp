#include "convert/conversion_utility.h"

#include "common/program_values.h"
#include "convert/conversion_lines.h"
#include "convert/conversion_menu.h"
#include "registers/register_dialogues.h"
#include "winkit/areas.h"
#include "winkit/menu.h"
#include "winkit/screen.h"

namespace {

// Drawn again after every action, so the calculator's cleared screen comes
// back whole and the register box shows what was just stored.
void draw_utility_screen() {
    draw_register_column(2, 53);
    draw_box(0, 0, colours().menu_box, 23, 78, 5);
    put_text_centred(0, colours().menu_box, " π  CONVERSION UTILITY III  π ");
    put_text_centred(24, colours().menu_text, " Solvarium (tm) ");
}

int choose(int last_choice) {
    return run_menu({.top = 1, .left = 1, .items = conversion_menu_items(), .columns = 3, .title = " = SELECT = ",
                     .initial = last_choice});
}

}  // namespace

void run_conversion_utility(void (*calculator)()) {
    using namespace conversion_layout;
    clear_screen();
    int last_choice = 1;  // the bar comes back on the entry just used, for this visit only
    for (;;) {
        draw_utility_screen();
        const int choice = choose(last_choice);
        last_choice = choice;
        // Results stay for "SAVE TO REG", so that a value shown can be typed in.
        if (choice != kSaveToRegisterItem) clear_region(result_top, result_clear_left, result_bottom, result_clear_right);
        if (choice < 1 || choice >= kLeaveItem) break;  // Escape (0), F1 (-2) and "Goto Main Menu"
        run_conversion_item(choice, calculator);
    }
    clear_work_area();
}
