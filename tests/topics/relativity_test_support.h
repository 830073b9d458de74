// Driving the Relativity menu by keys, as a user would.
#pragma once
#include <string>
#include <string_view>

#include "topic_menu_test_support.h"
#include "topics/relativity.h"

// The topic menu's items, numbered as the menu counts them.
enum RelativityItem {
    kKinetic = 1, kMomentum, kLorentz, kMass, kDilation, kAddition, kTotal, k3d, kDoppler, kAcceleration,
    kCalculator, kConversion, kReturn,
};

class RelativityTest : public TopicMenuTest {
protected:
    RelativityTest() : TopicMenuTest(relativity_topic(), relativity_menu) {}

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
};
