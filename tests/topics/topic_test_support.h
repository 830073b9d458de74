// Driving a topic menu and its solvers by keys, as a user would, and reading
// back what the user sees.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "support/scripted_test.h"
#include "winkit/input.h"
#include "winkit/screen.h"

// What a solver says on a division by zero, and the question after a pass.
inline constexpr std::string_view kDivideByZero = "Divide by Zero error - Calculation aborted";
inline constexpr std::string_view kAnother = "Press 'y' to do another calc or (n) to return to previous menu.";

// The end-of-calculation dialogue, rows 19 to 21 of a solver's screen from
// column 1, each without the blanks after it.
inline constexpr std::string_view kSaveMenuRows =
    "         ╔═══════════════════►Select Option◄═══════════════════╗\n"
    "         ║       eXit       Save to register    New values     ║\n"
    "         ╚═════════════════════════════════════════════════════╝\n";

// A line of text the user reads, in the colour that matters.
struct Line {
    int row, col;
    std::string_view text;
    int ColourScheme::*colour = &ColourScheme::menu_text;
};

class TopicTest : public ScriptedTest {
protected:
    // Moves a freshly opened menu's bar from item 1 to item and picks it; a
    // menu of several columns is laid out row by row.
    void pick(int item, int columns = 1) {
        for (int i = 0; i < (item - 1) / columns; ++i) pc.extended(key::down);
        for (int i = 0; i < (item - 1) % columns; ++i) pc.extended(key::right);
        pc.type("\r");
    }

    bool shows_line(const Line& line) const {
        return text_at(line.row, line.col, text_width(line.text)) == line.text &&
               attr_at(line.row, line.col) == colours().*line.colour;
    }

    // The solver work area (rows 5 to 21, inside the frame) as one block of
    // text, and the block the given rows make, each filled out with blanks.
    std::string padded_work_area() const {
        std::string out;
        for (int r = 5; r <= 21; ++r) out += text_at(r, 1, 78) + "\n";
        return out;
    }
    static std::string work_area_of(std::initializer_list<std::string_view> rows) {
        std::string out;
        for (std::string_view r : rows) out += padded(std::string(r), 78) + "\n";
        return out;
    }
    // The block of a solver's screen: the given rows, then the dialogue.
    static std::string work_area_over_save_menu(std::initializer_list<std::string_view> rows) {
        std::string out = work_area_of(rows);
        for (std::string_view menu = kSaveMenuRows; !menu.empty();) {
            const std::size_t end = menu.find('\n');
            out += padded(std::string(menu.substr(0, end)), 78) + "\n";
            menu.remove_prefix(end + 1);
        }
        return out;
    }
};
