// The Physics - Level 1 topic menu: its screen, its memory of the item last
// used, the two tools and the ways out.
#include <functional>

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
    expect_items_in_order(kItems);
    EXPECT_TRUE(item_highlighted(kItems[0]));
}

TEST_F(PhysicsLevel1Menu, EveryWayOutReturnsToABareTopicFrame) {
    struct Way {
        const char* name;
        std::function<void()> keys;
    };
    const Way ways[] = {
        {"Return to main menu", [this] { choose_item("Return to main menu"); }},
        {"Escape", [this] { pc.key(key::escape); }},
        {"F1", [this] { pc.extended(key::f1); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        way.keys();
        ASSERT_TRUE(run_topic_menu().returned);
        EXPECT_NE(row(1).find("≡ SOLVARIUM ≡"), std::string::npos);
        EXPECT_FALSE(screen_contains("Select Option"));
        EXPECT_FALSE(screen_contains(kSection));
    }
}

TEST_F(PhysicsLevel1Menu, ComesBackWithTheItemJustUsedHighlighted) {
    choose_item("Hooke's Law");
    choose_item("Exit to previous menu");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_TRUE(item_highlighted("Hooke's Law"));
    EXPECT_FALSE(item_highlighted(kItems[0]));
    EXPECT_EQ(text_at(23, 14, static_cast<int>(kNotice.size())), kNotice);
}

TEST_F(PhysicsLevel1Menu, TheToolsReturnToARebuiltTopicScreen) {
    for (const std::string_view tool : {"Conversion Utility", "SV Calculator"}) {
        SCOPED_TRACE(tool);
        choose_item(tool);
        pc.key(key::escape);  // both tools leave on Escape
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_EQ(text_at(4, 29, 21), kSection);
        EXPECT_EQ(text_at(23, 14, static_cast<int>(kNotice.size())), kNotice);
        EXPECT_TRUE(item_highlighted(tool));
    }
}

}  // namespace
