// Every cell of the 80x25 screen, character and attribute, for tests that
// check a screen comes back exactly as it was.
#pragma once
#include <vector>

#include "platform/scripted/scripted_machine.h"

inline std::vector<platform::Cell> screen_cells(const platform::ScriptedMachine& pc) {
    std::vector<platform::Cell> all;
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 80; ++c) all.push_back(pc.video.at(r, c));
    return all;
}
