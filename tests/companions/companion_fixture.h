// A companion on the scripted machine, started and ended as companion_main
// does it, with the mouse driver in place.
#pragma once
#include <string>
#include <string_view>

#include "companions/base/companion_main.h"
#include "support/scripted_test.h"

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

    // Animation frames falling due with nothing typed.
    void pass_frames(int count) {
        for (int i = 0; i < count; ++i) pc.set_clock(pc.clock);
    }

    bool screen_blank() const {
        for (int r = 0; r < 25; ++r)
            if (row(r).find_first_not_of(' ') != std::string::npos) return false;
        return true;
    }

    // The MESSAGES line's notice, without the padding after it.
    std::string notice() const {
        std::string text = text_at(23, 14, 65);
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
};
