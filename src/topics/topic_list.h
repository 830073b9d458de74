// Every topic of the program, listed once, in the main menu's order: the
// main menu runs each topic menu from the item named with it, and the formula
// list and the tests over every solver description walk the menus.
#pragma once
#include <span>
#include <string_view>

#include "topics/topic_menu.h"

struct ProgramTopic {
    std::string_view main_menu_item;  // the item that runs the menu; empty when no item does
    const TopicMenu* menu;
};

std::span<const ProgramTopic> program_topic_list();

// The menus alone.
std::span<const TopicMenu* const> program_topics();

// The topic menu the main-menu item of this text runs; none for an item that
// runs no topic menu.
const TopicMenu* topic_of_main_menu_item(std::string_view item);
