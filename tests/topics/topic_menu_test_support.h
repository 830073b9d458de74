// Driving a topic menu by keys, as a user would.
#pragma once
#include "topic_test_support.h"
#include "topics/topic_menu.h"
#include "winkit/input.h"

class TopicMenuTest : public TopicTest {
protected:
    explicit TopicMenuTest(const TopicMenu& menu) : menu_(menu) {}

    RunEnd run_topic_menu() { return run([this] { ::run_topic_menu(menu_); }); }

    // The items stand one a row under the menu's top border, two columns in.
    int item_row(int item) const { return menu_.top + item; }
    int item_col() const { return menu_.left + 2; }
    bool topic_item_highlighted(int item) const {
        return attr_at(item_row(item), item_col()) == colours().selected_text;
    }

private:
    const TopicMenu& menu_;
};
