// The register box and the register pick menu, shared by the calculator and
// the conversion utility.
#include <array>
#include <string_view>

#include "common/number_format.h"
#include "common/program_values.h"
#include "registers/register_dialogues.h"
#include "registers/display_rule.h"
#include "winkit/menu.h"
#include "winkit/screen.h"

void draw_register_column(int top, int left) {
    // The whole inside is cleared, not only the first 23 columns: a long
    // Scientific value can reach further, and a shorter one written after a
    // mode change must not leave its digits behind.
    clear_region(top, left, top + 9, left + 25);
    draw_box(top - 1, left, colours().menu_text, 9, 25, 5);
    put_text(top - 1, left + 9, 112, "REGISTERS");
    const int mode = program().calculator.display_mode;
    for (int k = 1; k <= 9; ++k) {
        put_text(top + k - 1, left + 2, colours().menu_text, c_format("#%d = ", k));
        put_text(top + k - 1, left + 9, colours().menu_box, display_number(registers()[k], mode, "%2.3e"));
    }
}

int pick_register(int top, int left) {
    static constexpr std::array<std::string_view, 9> kItems = {"Reg 1 ", "Reg 2 ", "Reg 3 ", "Reg 4 ", "Reg 5 ",
                                                                 "Reg 6 ", "Reg 7 ", "Reg 8 ", "Reg 9 "};
    const MenuRequest menu{.top = top, .left = left, .items = kItems, .title = "Pick", .initial = 1,
                           .hot_keys = true, .save = true, .text_attr = 15};
    // Any answer but a register or Escape (F1, a letter, the digit 0) asks again.
    for (;;) {
        const int r = run_menu(menu);
        if (r == 0) return 0;
        if (r >= 1 && r <= 9) return r;
        if (r >= '1' && r <= '9') return r - '0';
    }
}
