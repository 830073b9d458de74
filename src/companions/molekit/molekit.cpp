#include "companions/molekit/molekit.h"

#include <array>
#include <string_view>

#include "common/program_values.h"
#include "companions/molekit/amount_screen.h"
#include "companions/molekit/mass_screen.h"
#include "companions/molekit/molekit_frame.h"
#include "companions/molekit/table_screen.h"
#include "winkit/menu.h"
#include "winkit/screen.h"

namespace {

struct Tool {
    std::string_view text;
    void (*run)();  // none: leave MoleKit
};

constexpr std::array<Tool, 4> kTools = {{
    {"Molar Mass and Mass Percent", run_mass_screen},
    {"Grams - Moles - Particles", run_amount_screen},
    {"Periodic Table of the Elements", run_table_screen},
    {"Exit MoleKit", nullptr},
}};
constexpr auto kToolTexts = item_texts<kTools, &Tool::text>();

}  // namespace

void run_molekit(PlotCells) {
    int choice = 1;
    for (;;) {
        draw_molekit_frame("↑↓ Enter Choose   Esc Exit");
        put_text_mid(5, colours().menu_text, "The chemistry kit of Solvarium");
        choice = run_menu({.top = 8, .left = 23, .items = kToolTexts, .title = " MoleKit ", .initial = choice});
        if (choice == 0) return;
        if (choice < 0) continue;
        void (*run)() = kTools[static_cast<std::size_t>(choice - 1)].run;
        if (!run) return;
        run();
    }
}
