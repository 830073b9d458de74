// The Relativity topic menu: its screen and the ways through it.
#include "relativity_test_support.h"
#include "registers/panel.h"

namespace {

constexpr std::string_view kSection = "> RELATIVITY <";

using RelativityMenu = RelativityTest;

TEST_F(RelativityMenu, ShowsPanelSectionTitleAndThirteenItemsWithoutANotice) {
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(section_title(0), kSection);
    EXPECT_NE(row(4).find(kSection), std::string::npos);
    EXPECT_EQ(text_at(1, 10, 15), "#1 = 0.000e+000");
    EXPECT_NE(row(6).find("Select Function"), std::string::npos);
    EXPECT_EQ(text_at(6, 17, 1), "╔");
    expect_items_in_order(kRelativityItems);
    EXPECT_TRUE(topic_item_highlighted(kKinetic));
    EXPECT_EQ(text_at(23, 14, 65), std::string(65, ' '));
}

TEST_F(RelativityMenu, ReturnEscapeAndF1LeaveToABareTopicFrame) {
    // Each pass queues one way out and runs the menu anew, so no pass depends on where the last
    // one left the highlight.
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        if (way == 0) pick(kReturn);
        if (way == 1) pc.key(key::escape);
        if (way == 2) pc.extended(key::f1);
        ASSERT_TRUE(run_topic_menu().returned);
        // The program's title must survive while the menu and its section title go, which tells a
        // cleaned frame from a wholly blank screen.
        EXPECT_NE(row(1).find("≡ SOLVARIUM ≡"), std::string::npos);
        EXPECT_FALSE(screen_contains("Select Function"));
        EXPECT_FALSE(screen_contains(kSection));
    }
}

TEST_F(RelativityMenu, TheToolsAndTheSolversComeBackToTheItemUsed) {
    for (RelativityItem item : {kCalculator, kConversion}) {
        SCOPED_TRACE(item);
        pick(item);
        pc.key(key::escape);  // both tools leave on Escape
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_NE(row(4).find(kSection), std::string::npos);
        EXPECT_TRUE(topic_item_highlighted(item));
    }
    pick(kDoppler);
    pc.key(key::escape);
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_TRUE(topic_item_highlighted(kDoppler));
}

}  // namespace
