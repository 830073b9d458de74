#include "shell/main_program.h"

#include <array>
#include <string>

#include "common/program_values.h"
#include "convert/conversion_utility.h"
#include "platform/dos_files.h"
#include "calculator/calculator.h"
#include "shell/companions.h"
#include "shell/program_screens.h"
#include "shell/status_panel.h"
#include "shell/title_screen.h"
#include "shell/utility_menu.h"
#include "solver/result_line.h"
#include "topics/chemistry.h"
#include "topics/control_systems.h"
#include "topics/electrostatics.h"
#include "topics/math_functions.h"
#include "topics/optics.h"
#include "topics/physics_level1.h"
#include "topics/physics_level2.h"
#include "topics/quantum.h"
#include "topics/relativity.h"
#include "winkit/config.h"
#include "winkit/frames.h"
#include "winkit/graphics.h"
#include "winkit/input.h"
#include "winkit/menu.h"
#include "winkit/message.h"
#include "winkit/screen.h"

namespace {

void rotational_effects() {
    if (program().monitor_flag == 1) {
        run_companion(kSpinlab, false);
        return;
    }
    show_notice_and_wait("EGA or Higher monitor is needed to run Spinlab.", colours().menu_text);
    detect_mouse();
}

struct MainItem {
    std::string_view text;
    void (*action)();  // none: the quit question
};

constexpr std::array<MainItem, 20> kMainMenu = {{
    {"Physics - Level 1", physics_level1_menu},
    {"Physics - Level 2", physics_level2_menu},
    {"Chemistry", chemistry_menu},
    {"Conversion Utility", [] { run_conversion_utility(run_calculator); }},
    {"Formula-Constant List", [] { run_companion(kFormlist, false); }},
    {"Electrostatics/Dynamics", electrostatics_menu},
    {"Ohmwise", [] { run_companion(kOhmwise, true); }},
    {"Math Functions", math_functions_menu},
    {"Optics", optics_menu},
    {"Relativity", relativity_menu},
    {"Utility", [] { utility_menu(program().monitor_flag, program().font_mode); }},
    {"Graph JFET Trans. Curve", [] { run_companion(kCurvex, false); }},
    {"SV Calculator", run_calculator},
    {"MoleKit", [] { run_companion(kMolekit, false); }},
    {"Rotational Effects", rotational_effects},
    {"Quantum Physics", quantum_menu},
    {"Control Systems", control_systems_menu},
    {"Drifter (screen saver)", [] { run_companion(kDrifter, false); }},
    {"Program Information", show_program_information},
    {"Exit Program", nullptr},
}};

constexpr auto kMainMenuTexts = item_texts<kMainMenu, &MainItem::text>();

constexpr int kCtrlB = 2;

// Start-up's font and video check: without fonts a notice and the text
// screen; else the title screen in the best graphics mode the display shows.
void check_fonts_and_video() {
    program().font_mode = 0;
    if (register_fonts() == 0) {
        show_notice_and_wait("'FON' files not found - default to text mode - press enter.", colours().menu_text);
        return;
    }
    for (const int mode : {2, 1}) {
        if (!set_video_mode(title_screen_mode(mode))) continue;
        show_title_screen(mode);
        program().font_mode = mode;
        return;
    }
}

void start_up() {
    detect_mouse();
    clear_screen();
    decimal_digits(3);
    program().monitor_flag = read_colour_settings();
    check_fonts_and_video();
    program().last_main_choice = 1;
    program().current_directory = platform::dos::current_directory();
    set_video_mode(VideoMode::text);
}

int run_main_menu() {
    return run_menu({.top = 7,
                     .left = 2,
                     .items = kMainMenuTexts,
                     .columns = 3,
                     .title = " SOLVa ∙MAIN MENU∙ RIUm ",
                     .initial = program().last_main_choice,
                     .clock = true});
}

// Yes is 'Y', 'y' or Ctrl+B; anything else goes back to the menu on item 1.
bool quit_confirmed() {
    const int answer = message_box(9, 23, 12, 15, "Do you really want to quit ?");
    if (answer == 'Y' || answer == 'y' || answer == kCtrlB) return true;
    program().last_main_choice = 1;
    return false;
}

int exit_screen() {
    clear_screen();
    if (mouse_present()) reset_mouse();
    put_text(0, 0, 15, "Exit from ≡ SOLVARIUM (tm) ≡");
    set_cursor(7, 0);
    return 0;
}

}  // namespace

int run_solvarium() {
    start_up();
    for (;;) {
        draw_main_frame(kMainTitle);
        draw_status_panel();
        show_held_notice();
        const int choice = run_main_menu();
        program().last_main_choice = choice;
        // Escape (or both buttons) asks the quit question like "Exit Program";
        // F1 (-2) only redraws.
        void (*action)() = nullptr;
        if (choice >= 1 && choice <= static_cast<int>(kMainMenu.size()))
            action = kMainMenu[static_cast<std::size_t>(choice - 1)].action;
        else if (choice != 0)
            continue;
        if (action) action();
        else if (quit_confirmed()) break;
    }
    return exit_screen();
}
