// A companion on the scripted machine, started and ended as companion_main
// does it, with the mouse driver in place.
#pragma once
#include <string>
#include <string_view>

#include "companions/base/companion_main.h"
#include "support/scripted_test.h"
#include "winkit/input.h"

class CompanionTest : public ScriptedTest {
protected:
    CompanionTest() { pc.mouse.installed = true; }

    RunEnd run_program(void (*program)(PlotCells), PlotCells cells = PlotCells::blocks) {
        return run([&] {
            start_companion();
            program(cells);
            end_companion();
        });
    }

    // Item k of the menu on the screen, by the arrows and Enter.
    void choose(int item) {
        for (int i = 1; i < item; ++i) pc.extended(key::down);
        pc.key(key::enter);
    }

    // Animation frames falling due with nothing typed.
    void pass_frames(int count) {
        for (int i = 0; i < count; ++i) pc.set_clock(pc.clock);
    }

    bool screen_blank() const {
        for (int r = 0; r < 25; ++r)
            if (row(r).find_first_not_of(' ') != std::string::npos) return false;
        return true;
    }

    // Part of a row without the blanks (and the frame) after it.
    std::string trimmed(int r, int c, int n) const {
        std::string text = text_at(r, c, n);
        text.erase(text.find_last_not_of(" ║") + 1);
        return text;
    }

    // The MESSAGES line's notice.
    std::string notice() const { return trimmed(23, 14, 65); }
};
