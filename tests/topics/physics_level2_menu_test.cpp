// The Physics - Level 2 topic menu: its screen, its memory of the item last
// used, the conversion utility and the ways out.
#include <functional>

#include "physics_level2_test_support.h"
#include "registers/panel.h"

namespace {

using namespace level2;

// Title and notice stand outside the menu box, in rows 4 and 23, so the tests check them apart
// from the box in rows 7 to 16. The title is 21 columns wide, the length given to text_at.
constexpr std::string_view kSection = "> PHYSICS - LEVEL 2 <";
constexpr std::string_view kNotice = "The selections with the '*' have an INFO Screen.";

using PhysicsLevel2Menu = PhysicsLevel2Test;

TEST_F(PhysicsLevel2Menu, ShowsPanelSectionTitleNoticeAndSixteenItemsInTwoColumns) {
    // No keys are queued, so the run ends while the menu still waits for one. script_ended tells
    // this from returned, which means that the menu was left.
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(4, 29, 21), kSection);
    EXPECT_EQ(attr_at(4, 29), colours().section_title);
    EXPECT_EQ(section_title(0), kSection);
    EXPECT_EQ(text_at(23, 14, text_width(kNotice)), kNotice);
    EXPECT_EQ(attr_at(23, 14), colours().menu_text);
    EXPECT_EQ(rows_text(7, 16),
              "        ╔════════════════════►Select Formula Option◄═════════════════════╗\n"
              "        ║ *Kinematics - Eq #1            *Kinematics - Eq #2             ║\n"
              "        ║ *Projectile Motion              Drag Force                     ║\n"
              "        ║  Work by particle acceleration  Potential Energy               ║\n"
              "        ║  Center of Mass (simple)        Gravitational                  ║\n"
              "        ║ *Dopler Shift (sound)           Rotational Inertia             ║\n"
              "        ║  Angular Frequency w=√(k/m)     Kinetic Energy                 ║\n"
              "        ║  Work done by a spring          Mechanical Energy              ║\n"
              "        ║  Conversion Utility             Return to main menu            ║\n"
              "        ╚════════════════════════════════════════════════════════════════╝\n");
    EXPECT_TRUE(topic_item_highlighted(kKinematics1));
}

TEST_F(PhysicsLevel2Menu, EveryWayOutReturnsToABareTopicFrame) {
    struct Way {
        const char* name;
        std::function<void()> keys;
    };
    const Way ways[] = {
        {"Return to main menu", [this] { pick_topic(kReturn); }},
        {"Escape", [this] { pc.key(key::escape); }},
        {"F1", [this] { pc.extended(key::f1); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        way.keys();
        ASSERT_TRUE(run_topic_menu().returned);
        EXPECT_NE(row(1).find("≡ SOLVARIUM ≡"), std::string::npos);
        EXPECT_FALSE(screen_contains("Select Formula Option"));
        EXPECT_FALSE(screen_contains(kSection));
    }
}

// After a solver the highlight stays on its item; a new visit starts on item 1.
TEST_F(PhysicsLevel2Menu, RemembersTheItemJustUsedUntilItIsLeft) {
    for (Item item : {kKinematics2, kKinetic, kCentreOfMass, kRotational}) {
        SCOPED_TRACE(item);
        pick_topic(item);
        pc.key(key::escape);  // every one of them leaves on Escape at its first step
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_TRUE(topic_item_highlighted(item));
        EXPECT_EQ(text_at(23, 14, text_width(kNotice)), kNotice);
        EXPECT_TRUE(work_area().find("Select Formula Option") != std::string::npos);
    }
    pick_topic(kKinetic);
    pc.key(key::escape);
    pc.key(key::escape);
    ASSERT_TRUE(run_topic_menu().returned);
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_TRUE(topic_item_highlighted(kKinematics1));
}

// The title and the notice are checked too, as redrawing the menu box alone would not bring them
// back.
TEST_F(PhysicsLevel2Menu, TheConversionUtilityReturnsToARebuiltTopicScreen) {
    pick_topic(kConversion);
    pc.key(key::escape);
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(4, 29, 21), kSection);
    EXPECT_EQ(text_at(23, 14, text_width(kNotice)), kNotice);
    EXPECT_TRUE(topic_item_highlighted(kConversion));
}

}  // namespace
