#include "solver/save_dialogue.h"

#include <array>
#include <string_view>

#include "common/program_values.h"
#include "registers/register_dialogues.h"
#include "solver/result_line.h"
#include "winkit/input.h"
#include "winkit/menu.h"
#include "winkit/message.h"
#include "winkit/screen.h"

namespace {

constexpr std::array<std::string_view, 3> kSaveItems{"      eXit      ", "Save to register", "   New values   "};

enum class Choice { exit, save, new_values, again };

// Items by number, or their hot letters in either case.
Choice choice_of(int result) {
    switch (result) {
        case 1: case 'X': case 'x': return Choice::exit;
        case 2: case 'S': case 's': return Choice::save;
        case 3: case 'N': case 'n': return Choice::new_values;
        default: return Choice::again;
    }
}

int run_save_menu() {
    return run_menu({.top = 19,
                     .left = 10,
                     .items = kSaveItems,
                     .columns = 3,
                     .title = "Select Option",
                     .hot_keys = true,
                     .save = true});
}

}  // namespace

int offer_register_save(double value) {
    for (;;) {
        const Choice choice = choice_of(run_save_menu());
        clear_messages_line();
        switch (choice) {
            case Choice::exit: return 1;
            case Choice::new_values: return 0;
            case Choice::save: save_from_save_menu(value); break;
            case Choice::again: break;
        }
    }
}

int ask_another(int attr) {
    clear_region(23, 13, 23, 78);
    put_text(23, 14, attr, "Press 'y' to do another calc or (n) to return to previous menu.");
    set_cursor_visible(false);
    const int code = wait_for_one_key();
    clear_region(23, 13, 23, 78);
    set_cursor_visible(true);
    return code == 'y' || code == 'Y' ? 1 : 0;
}

