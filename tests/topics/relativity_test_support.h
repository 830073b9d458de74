// Driving the Relativity menu by keys, as a user would.
#pragma once
#include <string>
#include <string_view>

#include "support/scripted_test.h"
#include "topics/relativity.h"
#include "winkit/input.h"

// The topic menu's items, numbered as the menu counts them.
enum RelativityItem {
    kKinetic = 1, kMomentum, kLorentz, kMass, kDilation, kAddition, kTotal, k3d, kDoppler, kAcceleration,
    kCalculator, kConversion, kReturn,
};

class RelativityTest : public ScriptedTest {
protected:
    // Moves a freshly opened menu's bar from item 1 down to item and picks it.
    void pick(int item) {
        for (int i = 1; i < item; ++i) pc.extended(key::down);
        pc.type("\r");
    }

    RunEnd run_topic_menu() { return run(relativity_menu); }

    // The menu at (6, 17): its items stand at rows 7 to 19 from column 19.
    static constexpr int kItemCol = 19;
    static int item_row(int item) { return 6 + item; }
    bool topic_item_highlighted(int item) const {
        return attr_at(item_row(item), kItemCol) == colours().selected_text;
    }

    // The solver work area, rows 5 to 21, columns 1 to 78, one line per row
    // without its trailing blanks.
    std::string work_area() const {
        std::string block;
        for (int r = 5; r <= 21; ++r) {
            std::string line = text_at(r, 1, 78);
            line.erase(line.find_last_not_of(' ') + 1);
            block += line + "\n";
        }
        return block;
    }
    bool work_area_clear() const { return work_area() == std::string(17, '\n'); }
};
