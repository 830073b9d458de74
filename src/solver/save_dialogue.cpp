#include "solver/save_dialogue.h"

#include <array>
#include <string_view>

#include "common/program_values.h"
#include "registers/panel.h"
#include "registers/unstorable.h"
#include "solver/result_line.h"
#include "winkit/input.h"
#include "winkit/entry.h"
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

// The save of the dialogue and the one without a menu differ only in where
// the number is typed and in what they say; the colour of what they say is
// one for both outcomes.
struct SaveWording {
    int field_col;
    int ColourScheme::*message_colour;
    std::string_view stored_suffix;  // behind "Number stored in register #n"
    std::string_view refused;
};

constexpr SaveWording kFromMenu{40, &ColourScheme::menu_text, "", "Register number out of range (1-9 only)"};
constexpr SaveWording kWithoutMenu{41, &ColourScheme::menu_box, ".", "Number not stored - Save aborted."};

void save_worded(const SaveWording& wording, double value) {
    // An out-of-range result would go to the register file as a word that
    // reading it back cannot turn into the number again.
    if (refuse_unstorable(value)) return;
    const int text = colours().menu_text, message = colours().*wording.message_colour;
    put_text(23, 14, text, "Register Number for save :");
    int number = 0;
    edit_integer(23, wording.field_col, text, 2, number);
    if (number < 1 || number > 9) {
        put_text(23, 14, message, wording.refused);
        return;
    }
    registers()[number] = value;
    clear_messages_line();
    show_int_result(23, 14, message, "Number stored in register #", number, wording.stored_suffix);
    draw_register_panel(kLogoLine1, kLogoLine2, section_title(0));
}

}  // namespace

int offer_register_save(double value) {
    for (;;) {
        const Choice choice = choice_of(run_save_menu());
        clear_messages_line();
        switch (choice) {
            case Choice::exit: return 1;
            case Choice::new_values: return 0;
            case Choice::save: save_worded(kFromMenu, value); break;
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

void report_divide_by_zero() {
    drop_second_code(message_box(1, 17, colours().menu_text, colours().error_message,
                                 "Divide by Zero error - Calculation aborted"));
}

void save_to_register(double value) { save_worded(kWithoutMenu, value); }
