#include "shell/main_program.h"

#include <array>
#include <string>

#include "common/program_values.h"
#include "convert/conversion_utility.h"
#include "platform/dos_files.h"
#include "calculator/calculator.h"
#include "shell/companions.h"
#include "registers/register_files.h"
#include "shell/program_screens.h"
#include "shell/status_panel.h"
#include "shell/title_screen.h"
#include "shell/utility_menu.h"
#include "solver/result_line.h"
#include "topics/math_functions.h"
#include "topics/topic_list.h"
#include "winkit/config.h"
#include "winkit/frames.h"
#include "winkit/graphics.h"
#include "winkit/input.h"
#include "winkit/menu.h"
#include "winkit/message.h"
#include "winkit/screen.h"

namespace {

// Only monitor flag 1, which start_up takes from the configuration, starts the companion;
// otherwise a notice takes its place.
void rotational_effects() {
    if (program().monitor_flag == 1) {
        run_companion(kSpinlab, false);
        return;
    }
    show_notice_and_wait("EGA or Higher monitor is needed to run Spinlab.", colours().menu_text);
    detect_mouse();
}

// An item runs its action, or the topic menu the program's list of topics
// names it with, or (Exit Program) asks the quit question.
struct MainItem {
    std::string_view text;
    void (*action)() = nullptr;
    bool runs_topic = false;
};

constexpr MainItem topic_item(std::string_view text) { return {text, nullptr, true}; }

constexpr std::array<MainItem, 20> kMainMenu = {{
    topic_item("Physics - Level 1"),
    topic_item("Physics - Level 2"),
    topic_item("Chemistry"),
    {"Conversion Utility", [] { run_conversion_utility(run_calculator); }},
    {"Formula-Constant List", [] { run_companion(kFormlist, false); }},
    topic_item("Electrostatics/Dynamics"),
    {"Ohmwise", [] { run_companion(kOhmwise, true); }},
    {"Math Functions", math_functions_menu},
    topic_item("Optics"),
    topic_item("Relativity"),
    {"Utility", [] { utility_menu(program().monitor_flag, program().font_mode); }},
    {"Graph JFET Trans. Curve", [] { run_companion(kCurvex, false); }},
    {"SV Calculator", run_calculator},
    {"MoleKit", [] { run_companion(kMolekit, false); }},
    {"Rotational Effects", rotational_effects},
    topic_item("Quantum Physics"),
    topic_item("Control Systems"),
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
    // The higher mode is tried first and the first one accepted is kept in font_mode, which the
    // credits use later. When both are refused, font_mode stays 0 and no title screen is shown.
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
    remove_stale_register_temporaries();
    check_fonts_and_video();
    program().last_main_choice = 1;
    program().current_directory = platform::dos::current_directory();
    set_video_mode(VideoMode::text);
}

// The menu opens on the choice made last, so a user coming back from a topic finds it selected.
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
    // By now the loop has stored the choice that led here, 20 for "Exit Program" or 0 for Escape;
    // this replaces it.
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
        if (choice < 0 || choice > static_cast<int>(kMainMenu.size())) continue;
        const MainItem item = choice == 0 ? kMainMenu.back() : kMainMenu[static_cast<std::size_t>(choice - 1)];
        if (item.runs_topic) run_topic_menu(*topic_of_main_menu_item(item.text));
        else if (item.action) item.action();
        else if (quit_confirmed()) break;
    }
    return exit_screen();
}
