// Driving a topic menu by keys, as a user would.
#pragma once
#include <span>
#include <string_view>

#include "topic_test_support.h"
#include "topics/topic_menu.h"
#include "winkit/input.h"

class TopicMenuTest : public TopicTest {
protected:
    explicit TopicMenuTest(const TopicMenu& menu) : menu_(menu) {}

    RunEnd run_topic_menu() { return run([this] { ::run_topic_menu(menu_); }); }

    // The items stand two columns inside the menu's border.
    int item_col() const { return menu_.left + 2; }

    // The menu shows these items in this order, one a row, the first right
    // under its top border; items between them may come and go.
    void expect_items_in_order(std::span<const std::string_view> items) const {
        int last_row = menu_.top;
        for (const std::string_view text : items) {
            const auto at = item_at(text);
            ASSERT_TRUE(at) << text;
            EXPECT_EQ(at->second, item_col()) << text;
            EXPECT_GT(at->first, last_row) << text;
            last_row = at->first;
        }
        if (!items.empty()) {
            EXPECT_EQ(item_at(items.front())->first, menu_.top + 1);
        }
    }

private:
    const TopicMenu& menu_;
};
