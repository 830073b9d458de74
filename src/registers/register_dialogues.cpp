#include "registers/register_dialogues.h"

#include <string_view>

#include "common/number_format.h"
#include "common/program_values.h"
#include "registers/panel.h"
#include "registers/unstorable.h"
#include "winkit/entry.h"
#include "winkit/message.h"
#include "winkit/screen.h"

namespace {

// The save of the solver's menu and the one without a menu differ only in
// where the number is typed and in what they say; the colour of what they
// say is one for both outcomes.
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
    registers()[number] = unsigned_zero(value);
    clear_messages_line();
    const std::string suffix(wording.stored_suffix);
    put_text(23, 14, message, c_format("Number stored in register #%d%s", number, suffix.c_str()));
    draw_register_panel(kLogoLine1, kLogoLine2, section_title(0));
}

}  // namespace

void recall_register(double& value) {
    const int attr = colours().menu_box;
    clear_messages_line();
    put_text(23, 14, attr, "Enter Register number to retrieve :");
    int number = 0;
    edit_integer(23, 50, attr, 1, number);
    if (number >= 1 && number <= 9) {
        value = registers()[number];
    } else {
        clear_messages_line();
        put_text(23, 14, attr, "Default to Entry - Enter number :");
        edit_number(23, 50, attr, value);  // whatever it yields is the value
    }
    clear_messages_line();
}

void save_to_register(double value) { save_worded(kWithoutMenu, value); }

void save_from_save_menu(double value) { save_worded(kFromMenu, value); }
