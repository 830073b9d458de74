// Driving the Physics - Level 1 menu by keys, as a user would.
#pragma once
#include <string_view>

#include "topic_test_support.h"
#include "topics/physics_level1.h"

class PhysicsLevel1Test : public TopicTest {
protected:
    RunEnd run_topic_menu() { return run(physics_level1_menu); }

    // The topic menu's items stand at rows 8 to 16 from column 28.
    static constexpr int kItemCol = 28;
    static int item_row(int item) { return 7 + item; }
    bool topic_item_highlighted(int item) const {
        return attr_at(item_row(item), kItemCol) == colours().selected_text;
    }
};
