// Test fixture: the real program code on the scripted machine, with every
// program-wide value fresh.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/program_values.h"
#include "platform/scripted/scripted_machine.h"

// How a scripted run ended.
struct RunEnd {
    bool returned = false;       // the function came back by itself
    bool script_ended = false;   // it waited with no input left
    std::optional<int> exit_code;  // it ended the program
};

class ScriptedTest : public ::testing::Test {
protected:
    ScriptedTest();
    ~ScriptedTest() override;

    // Runs fn until it returns, ends the program, or waits with the script empty.
    RunEnd run(const std::function<void()>& fn);

    // What a person sees.
    std::string row(int r) const;                      // the whole row, UTF-8
    std::string text_at(int r, int c, int len) const;  // part of a row, UTF-8
    int attr_at(int r, int c) const;
    bool screen_contains(std::string_view text) const;
    std::string screen() const;  // all 25 rows, for failure messages
    // The solver work area as one block: rows 5 to 21, columns 1 to 78, each
    // row without its trailing blanks.
    std::string work_area() const;
    // Rows first to last inside the frame (columns 1 to 78), each without the
    // blanks after its text: a solver's screen compared as one block.
    std::string rows_text(int first, int last) const;
    // Every cell, character and attribute, to check a screen comes back exactly.
    std::vector<platform::Cell> cells() const;
    // The text followed by blanks up to n screen cells.
    static std::string padded(std::string text, int n);

    // Menu items found by their text, never by their place: each place the
    // screen shows text as a whole item (no word of its own beside it), as
    // (row, column), from the top; the first of them; whether one of them
    // stands under a menu's bar.
    std::vector<std::pair<int, int>> items_at(std::string_view text) const;
    std::optional<std::pair<int, int>> item_at(std::string_view text) const;
    bool item_highlighted(std::string_view text) const;
    // Script steps that move the bar of the menu on the screen (Down, and
    // Right to the next column) until the item is highlighted, then choose it
    // with Enter. The item is looked for when the program waits for them.
    void move_to_item(std::string_view text);
    void choose_item(std::string_view text);

    platform::ScriptedMachine pc;

    // Every screen the program waits on, and the last one, is checked for a
    // whole frame: where the four corners of the program's frame stand,
    // columns 0 and 79 of every row between are its sides. A test of
    // something else that draws there on purpose turns this off.
    bool checks_frame = true;

    // What breaks the frame of the screen shown, or "" when it is whole (or
    // no frame is shown).
    std::string frame_fault() const;

private:
    std::string first_frame_fault_;
    std::optional<std::pair<int, int>> bar_at() const;  // the first cell in the highlight colour
    void look_for_item(const std::string& text, int moves, int row_before_down);
    static constexpr int kDownKey = 80, kRightKey = 77;  // the second codes of the keys
};
