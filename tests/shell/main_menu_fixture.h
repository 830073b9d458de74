// The whole program from its main menu, driven by keys.
#pragma once
#include <functional>

#include "shell/main_program.h"
#include "support/scripted_test.h"
#include "winkit/input.h"

class MainMenuTest : public ScriptedTest {
protected:
    // Starts the program and gets past the start-up notice about font files.
    RunEnd start(const std::function<void()>& script = [] {}) {
        pc.key(key::enter);
        script();
        return run([&] { exit_code = run_solvarium(); });
    }

    static int item_row(int item) { return 8 + (item - 1) / 3; }
    static int item_col(int item) { return 4 + (item - 1) % 3 * 24; }

    // The item under the bar, 0 when none is.
    int highlighted() const {
        int found = 0;
        for (int item = 1; item <= 20; ++item)
            if (attr_at(item_row(item), item_col(item)) == 48) {
                if (found) return -1;
                found = item;
            }
        return found;
    }

    // Keys that move a freshly drawn menu's bar from item 1 to item and choose it.
    void choose(int item) {
        for (int i = 0; i < (item - 1) / 3; ++i) pc.extended(key::down);
        for (int i = 0; i < (item - 1) % 3; ++i) pc.extended(key::right);
        pc.key(key::enter);
    }

    bool asking_to_quit() const { return text_at(10, 25, 28) == "Do you really want to quit ?"; }

    int exit_code = -1;
};
