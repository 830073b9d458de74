#include "companions/base/companion_main.h"

#include "common/program_values.h"
#include "platform/terminal/terminal_program.h"
#include "platform/terminal/terminal_traits.h"
#include "winkit/config.h"
#include "winkit/input.h"
#include "winkit/screen.h"

void start_companion() {
    detect_mouse();
    clear_screen();
    program().monitor_flag = read_colour_settings();
}

void end_companion() {
    clear_screen();
    set_cursor(0, 0);
    if (mouse_present()) reset_mouse();
}

int companion_main(const CompanionProgram& companion) {
    const PlotCells cells = platform::utf8_locale(platform::read_terminal_environment().locale) ? PlotCells::blocks
                                                                                               : PlotCells::ascii;
    return platform::run_on_terminal(
        companion.name,
        [&] {
            start_companion();
            companion.run(cells);
            end_companion();
            return 0;
        },
        {.report_all_mouse_motion = companion.ends_on_mouse_motion});
}
