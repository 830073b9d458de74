// Ohmwise's menu of solvers, as a topic menu: the register panel on top,
// every solver a description on the runners, so that each value prompt
// offers the nine registers as Solvarium's prompts do.
#pragma once
#include <string_view>

#include "topics/topic_menu.h"

namespace ohmwise {

inline constexpr std::string_view kSectionTitle = "> OHMWISE - ELECTRONICS <";

// The menu, with notice on its MESSAGES line while it waits.
TopicMenu ohmwise_menu(std::string_view notice);

}  // namespace ohmwise
