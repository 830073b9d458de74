#include "companions/spinlab/spinlab.h"

#include <array>
#include <string>
#include <string_view>

#include "common/program_values.h"
#include "companions/base/companion_frame.h"
#include "companions/spinlab/demos.h"
#include "winkit/menu.h"
#include "winkit/message.h"
#include "winkit/screen.h"

namespace {

struct Demo {
    std::string_view text;
    void (*run)(PlotCells);  // none: leave Spinlab
};

constexpr std::array<Demo, 3> kDemos = {{
    {"Conservation of Angular Momentum", run_momentum_demo},
    {"Gyroscope Precession", run_gyroscope_demo},
    {"Exit Spinlab", nullptr},
}};
constexpr auto kDemoTexts = item_texts<kDemos, &Demo::text>();

}  // namespace

void draw_spinlab_frame(std::string_view keys) { draw_companion_frame("≡ Spinlab · Rotational Effects ≡", keys); }

void show_figure(int row, std::string_view label, const std::string& value) {
    constexpr int kCol = 48;
    clear_region(row, kCol, row, 78);
    put_text(row, kCol, colours().menu_text, label);
    if (!value.empty()) put_text(row, kCol + text_width(label) + 1, colours().menu_box, value);
}

void run_spinlab(PlotCells cells) {
    // The pictures need colours, as Solvarium says before it starts us.
    if (program().monitor_flag != 1) {
        draw_spinlab_frame("Any key Exit");
        show_notice_and_wait("EGA or Higher monitor is needed to run Spinlab.", colours().menu_text);
        return;
    }
    int choice = 1;
    for (;;) {
        draw_spinlab_frame("↑↓ Enter Choose   Esc Exit");
        put_text_mid(5, colours().menu_text, "Rotational effects, animated");
        choice = run_menu({.top = 8, .left = 21, .items = kDemoTexts, .title = " Spinlab ", .initial = choice});
        if (choice == 0) return;
        if (choice < 0) continue;
        void (*run)(PlotCells) = kDemos[static_cast<std::size_t>(choice - 1)].run;
        if (!run) return;
        run(cells);
    }
}
