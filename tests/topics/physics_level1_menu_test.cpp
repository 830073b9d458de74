// The Physics - Level 1 topic menu: its screen, its memory of the item last
// used, the two tools and the ways out.
#include "physics_level1_test_support.h"
#include "registers/panel.h"

namespace {

// Plays scripted keys into the topic menu and reads the screen back by row and column. Keys are
// queued first and run_topic_menu() then plays them. Its result tells whether the script ran out
// while the menu was still up (script_ended) or the menu function came back (returned), and the
// tests assert one of the two before they look at the screen.
constexpr std::string_view kSection = "> PHYSICS - LEVEL 1 <";
constexpr std::string_view kNotice = "The selections with the '*' have an info screen.";

constexpr std::string_view kItems[] = {
    "*Newtons Second Law", "*Momentum", "*Hooke's Law", "*Wave Numbers", "*Wave Velocity along a string",
    "*Uniform Circular Motion", " Conversion Utility", " SV Calculator", " Return to main menu"};

using PhysicsLevel1Menu = PhysicsLevel1Test;

TEST_F(PhysicsLevel1Menu, ShowsPanelSectionTitleNoticeAndItems) {
    ASSERT_TRUE(run_topic_menu().script_ended);

    EXPECT_EQ(text_at(4, 29, 21), kSection);
    EXPECT_EQ(attr_at(4, 29), colours().section_title);
    EXPECT_EQ(section_title(0), kSection);
    EXPECT_NE(row(0).find("╢ REGISTERS ╟"), std::string::npos);
    EXPECT_EQ(text_at(1, 10, 15), "#1 = 0.000e+000");

    EXPECT_EQ(text_at(23, 14, static_cast<int>(kNotice.size())), kNotice);
    EXPECT_EQ(attr_at(23, 14), colours().menu_text);

    EXPECT_NE(row(7).find("Select Option"), std::string::npos);
    for (int item = 1; item <= 9; ++item) {
        // Items count from 1, the array from 0: item 9 is kItems[8] and stands in row 16.
        const std::string_view text = kItems[item - 1];
        EXPECT_EQ(text_at(item_row(item), item_col(), static_cast<int>(text.size())), text) << item;
    }
    EXPECT_TRUE(topic_item_highlighted(1));
}

TEST_F(PhysicsLevel1Menu, EveryWayOutReturnsToABareTopicFrame) {
    struct Way {
        const char* name;
        void (*keys)(platform::ScriptedMachine&);
    };
    const Way ways[] = {
        {"Return to main menu", [](platform::ScriptedMachine& m) {
             // Eight downs lead from item 1 to item 9, so this way counts on the menu opening at
             // its first item.
             for (int i = 1; i < 9; ++i) m.extended(key::down);
             m.type("\r");
         }},
        {"Escape", [](platform::ScriptedMachine& m) { m.key(key::escape); }},
        {"F1", [](platform::ScriptedMachine& m) { m.extended(key::f1); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        way.keys(pc);
        ASSERT_TRUE(run_topic_menu().returned);
        EXPECT_NE(row(1).find("≡ SOLVARIUM ≡"), std::string::npos);
        EXPECT_FALSE(screen_contains("Select Option"));
        EXPECT_FALSE(screen_contains(kSection));
    }
}

TEST_F(PhysicsLevel1Menu, ComesBackWithTheItemJustUsedHighlighted) {
    pick(3);           // Hooke's Law
    // Without this the script would end inside Hooke's Law, with no topic menu to look at.
    pick(4);           // its "Exit to previous menu"
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_TRUE(topic_item_highlighted(3));
    EXPECT_FALSE(topic_item_highlighted(1));
    EXPECT_EQ(text_at(23, 14, static_cast<int>(kNotice.size())), kNotice);
}

TEST_F(PhysicsLevel1Menu, TheToolsReturnToARebuiltTopicScreen) {
    // The second round meets a menu that remembers item 7 and still has to reach item 8.
    for (int item : {7, 8}) {
        SCOPED_TRACE(item);
        pick(item);
        pc.key(key::escape);  // both tools leave on Escape
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_EQ(text_at(4, 29, 21), kSection);
        EXPECT_EQ(text_at(23, 14, static_cast<int>(kNotice.size())), kNotice);
        EXPECT_TRUE(topic_item_highlighted(item));
    }
}

}  // namespace
