// Driving a topic menu by keys, as a user would.
#pragma once
#include "topic_test_support.h"
#include "topics/topic_menu.h"
#include "winkit/input.h"

class TopicMenuTest : public TopicTest {
protected:
    explicit TopicMenuTest(const TopicMenu& menu) : menu_(menu) {}

    RunEnd run_topic_menu() { return run([this] { ::run_topic_menu(menu_); }); }

    // The items stand two columns inside the menu's border.
    int item_col() const { return menu_.left + 2; }

private:
    const TopicMenu& menu_;
};
