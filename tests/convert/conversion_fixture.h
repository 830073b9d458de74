// Drives the conversion utility through its menu as a user would.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "calculator/calculator.h"
#include "convert/conversion_utility.h"
#include "support/scripted_test.h"

class ConversionTest : public ScriptedTest {
protected:
    // Moves the bar from item 1 to the item (three columns, row by row).
    void point_at(int item) {
        for (int i = 0; i < (item - 1) / 3; ++i) pc.extended(80);
        for (int i = 0; i < (item - 1) % 3; ++i) pc.extended(77);
    }

    // The same, and takes it.
    void choose(int item) {
        point_at(item);
        pc.type("\r");
    }

    // The same move from a bar that already stands on item `from`.
    void choose_from(int from, int item) {
        for (int i = 0; i < (from - 1) / 3; ++i) pc.extended(72);
        for (int i = 0; i < (from - 1) % 3; ++i) pc.extended(75);
        choose(item);
    }

    RunEnd run_utility() {
        return run([] { run_conversion_utility(run_calculator); });
    }

    // The result line on a row, as read from column 55 to the frame.
    std::string result_line(int r) const {
        std::string text = text_at(r, 55, 24);
        return text.erase(text.find_last_not_of(' ') + 1);
    }

    // Where an item of the three-column menu stands on screen.
    static int item_row(int item) { return 2 + (item - 1) / 3; }
    static int item_col(int item) { return 3 + ((item - 1) % 3) * 16; }
};
