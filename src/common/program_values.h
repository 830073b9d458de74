// The values that live for the whole run. They sit together so that a test
// can start the program fresh with one call.
#pragma once
#include <array>
#include <string>

// Six text attributes every screen draws with.
struct ColourScheme {
    int menu_text = 14;      // menu items, normal text, prompts
    int selected_text = 48;  // the menu highlight bar
    int menu_box = 3;        // menu frames and titles, entry fields
    int error_message = 12;  // error texts
    int alert = 132;         // file-error notices (blinking)
    int section_title = 10;  // section titles under the register panel
};

// Nine registers, numbered 1 to 9 as the user sees them.
struct RegisterBank {
    std::array<double, 9> value{};
    double& operator[](int k) { return value.at(static_cast<std::size_t>(k - 1)); }
    double operator[](int k) const { return value.at(static_cast<std::size_t>(k - 1)); }
};

// The calculator's five levels: level[0] is X (level 1), level[4] is level 5.
struct CalculatorStack {
    std::array<double, 5> level{};
    int display_mode = 0;  // 0 Standard, 1 Scientific, 2 Engineering
};

struct ProgramValues {
    ColourScheme colours;
    int monitor_flag = 1;         // 1 colour display, 0 monochrome
    int font_mode = 0;            // 0 text only, 1 640x350, 2 640x480
    int decimal_digits = 3;       // digits right of the point in result lines
    int digits_menu_item = 0;     // the digits menu's remembered item
    RegisterBank registers;
    std::string section_title;    // caption under the register panel
    CalculatorStack calculator;
    std::string current_directory;
    bool mouse_present = false;
    int clock_minute = 0;         // minute last drawn by the clock tick
    int last_main_choice = 1;
    // A notice for the MESSAGES line of the next main screen, and its colour.
    std::string held_notice;
    int held_notice_attr = 0;
};

ProgramValues& program();
void reset_program();  // everything back to its start-of-run value

inline ColourScheme& colours() { return program().colours; }
inline RegisterBank& registers() { return program().registers; }
