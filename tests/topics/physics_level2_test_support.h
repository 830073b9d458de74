// Driving the Physics - Level 2 menu by keys, as a user would.
#pragma once
#include <algorithm>
#include <string>
#include <string_view>

#include "topic_test_support.h"
#include "topics/physics_level2.h"
#include "topics/topic_menu.h"
#include "winkit/input.h"
#include "winkit/screen.h"

namespace level2 {

// The topic menu's items, found on the screen by their texts (kItemTexts).
enum Item {
    kKinematics1, kKinematics2, kProjectile, kDrag, kParticleWork, kPotential, kCentreOfMass, kGravitational,
    kDoppler, kRotational, kAngularFrequency, kKinetic, kSpring, kMechanical, kConversion, kReturn
};
inline constexpr std::string_view kItemTexts[] = {
    "Kinematics - Eq #1", "Kinematics - Eq #2", "Projectile Motion", "Drag Force",
    "Work by particle acceleration", "Potential Energy", "Center of Mass (simple)", "Gravitational",
    "Dopler Shift (sound)", "Rotational Inertia", "Angular Frequency w=√(k/m)", "Kinetic Energy",
    "Work done by a spring", "Mechanical Energy", "Conversion Utility", "Return to main menu",
};

// Keys typed from the topic menu into a solver, for tables of cases.
struct SolverKeys {
    const char* name;
    Item item;
    int variable;  // the item of its variable menu (0: none)
    const char* keys;
};

class PhysicsLevel2Test : public ScriptedTest {
protected:
    void pick_topic(Item item) { choose_item(kItemTexts[item]); }
    // A one-column menu freshly opened on its first item.
    void pick(int item) {
        for (int i = 1; i < item; ++i) pc.extended(key::down);
        pc.type("\r");
    }
    // Types keys; '@' stands for F1.
    void type(std::string_view keys) {
        for (std::size_t from = 0; from <= keys.size();) {
            const std::size_t f1 = std::min(keys.find('@', from), keys.size());
            pc.type(keys.substr(from, f1 - from));
            if (f1 < keys.size()) pc.extended(key::f1);
            from = f1 + 1;
        }
    }
    // Opens a solver from the topic menu, picks its unknown (0: none) and types keys.
    void start(Item item, int variable, std::string_view keys) {
        pick_topic(item);
        if (variable != 0) pick(variable);
        type(keys);
    }

    RunEnd run_topic_menu() { return run([] { ::run_topic_menu(physics_level2_topic()); }); }

    // The solver's screen once the keys are typed from the topic menu.
    std::string work_area_after(Item item, int variable, std::string_view keys) {
        start(item, variable, keys);
        EXPECT_TRUE(run_topic_menu().script_ended);
        return work_area();
    }
    // Runs the keys from the topic menu and saves what the pass offers in register 9.
    double offered(Item item, int variable, std::string_view keys) {
        reset_program();
        registers()[9] = -1.0;
        start(item, variable, keys);
        pc.type("s9\r");
        EXPECT_TRUE(run_topic_menu().script_ended);
        EXPECT_NE(row(23).find("Number stored in register #9"), std::string::npos) << screen();
        return registers()[9];
    }

    // The solver's screen, rows 5 to 21, as one block.
    std::string work_area() const { return rows_text(5, 21); }
    bool shows(const Line& line) const {
        return text_at(line.row, line.col, text_width(line.text)) == line.text &&
               attr_at(line.row, line.col) == colours().*line.colour;
    }
    bool work_area_clear() const { return work_area() == std::string(17, '\n'); }

    bool topic_item_highlighted(Item item) const { return item_highlighted(kItemTexts[item]); }
};

}  // namespace level2
