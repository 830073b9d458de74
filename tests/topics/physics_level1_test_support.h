// Driving the Physics - Level 1 menu by keys, as a user would.
#pragma once
#include <string_view>

#include "support/scripted_test.h"
#include "topics/physics_level1.h"
#include "winkit/input.h"

class PhysicsLevel1Test : public ScriptedTest {
protected:
    // Moves a freshly opened menu's bar from item 1 down to item and picks it.
    void pick(int item) {
        for (int i = 1; i < item; ++i) pc.extended(key::down);
        pc.type("\r");
    }

    RunEnd run_topic_menu() { return run(physics_level1_menu); }

    // The topic menu's items stand at rows 8 to 16 from column 28.
    static constexpr int kItemCol = 28;
    static int item_row(int item) { return 7 + item; }
    bool topic_item_highlighted(int item) const {
        return attr_at(item_row(item), kItemCol) == colours().selected_text;
    }
};
