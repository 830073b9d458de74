/*
 * Provides Spinlab's menu and the two drawing helpers its demonstrations share. The monitor is
 * checked first; past that, the tool menu gets the table of demonstrations and the cells they plot
 * with.
 */
#include "companions/spinlab/spinlab.h"

#include <string>
#include <string_view>

#include "common/program_values.h"
#include "companions/base/companion_frame.h"
#include "companions/base/tool_menu.h"
#include "companions/spinlab/demos.h"
#include "winkit/message.h"
#include "winkit/screen.h"

namespace {

constexpr std::string_view kTitle = "≡ Spinlab · Rotational Effects ≡";

// The exit entry has no demonstration to run, hence its null pointer.
constexpr CompanionTool kDemos[] = {
    {"Conservation of Angular Momentum", run_momentum_demo},
    {"Gyroscope Precession", run_gyroscope_demo},
    {"Exit Spinlab", nullptr},
};

}  // namespace

void draw_spinlab_frame(std::string_view keys) { draw_companion_frame(kTitle, keys); }

// Clears the row first, so a shorter value leaves no digits of a longer one. The value starts one
// cell after the label: a label 13 wide puts it at column 62.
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
    run_tool_menu({kTitle, "Rotational effects, animated", " Spinlab ", 21, kDemos}, cells);
}
