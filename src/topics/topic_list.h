// Every topic menu of the program, as data: the formula list and the tests
// over every solver description walk it.
#pragma once
#include <span>

#include "topics/topic_menu.h"

std::span<const TopicMenu* const> program_topics();
