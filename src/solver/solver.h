// What every solver shares: its subject, its information screen and the
// prompt patterns. A solver file then holds only its texts, positions,
// formulas and guards.
#pragma once
#include <string_view>

#include "winkit/info_screen.h"
#include "winkit/menu.h"

class Solver {
public:
    Solver(std::string_view subject, TextBlock info, int info_row);

    std::string_view subject() const { return subject_; }

    // Start of a pass: clears the work area and, when the solver has an
    // information screen, shows the F1 hint.
    void begin_pass() const;

    // The information screen at its row, centred.
    void show_info() const;

    // A prompt with the F1 loop: F1 shows the information screen and asks
    // again. False when the user left with Escape.
    bool ask(int row, int col, std::string_view prompt_text, std::string_view unit, double& value) const;

    // A prompt where anything but a value (Escape or F1) ends the solver.
    bool ask_or_leave(int row, int col, std::string_view prompt_text, std::string_view unit, double& value) const;

    // A prompt with a built-in default taken on an empty Enter, whose echo is
    // written at field_col. F1 shows the information screen and asks again.
    // False when the user left with Escape (the work area is cleared).
    bool ask_with_default(int row, int col, std::string_view prompt_text, int field_col, double default_value,
                          std::string_view default_echo, std::string_view unit, double& value) const;

    // The "Variable to Solve" menu (screen beneath restored) with the F1 loop.
    // current keeps the last choice. Returns the item chosen, or 0 when the
    // user left with Escape or the last (exit) item; the work area is then cleared.
    int choose(int row, int col, std::string_view title, MenuItems items, int& current) const;

    // The end-of-calculation dialogue: true when the user chose eXit (the
    // work area is then cleared), false for New values.
    bool offer_save(double value) const;

    // The repeat question: true for another pass; otherwise clears the work area.
    bool another(int attr) const;

private:
    std::string_view subject_;
    TextBlock info_;
    int info_row_;
};
