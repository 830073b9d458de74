// The menu every topic screen runs: the register panel with the section
// title, a notice on the MESSAGES line and a table of items, each of which
// runs a solver, one of the two full-screen tools, or leaves.
#pragma once
#include <span>
#include <string_view>

#include "common/program_values.h"
#include "solver/description.h"

enum class TopicAction { solve, conversion_utility, calculator, leave };

struct TopicItem {
    std::string_view text;  // shown as is; a leading '*' marks an info screen
    TopicAction action = TopicAction::solve;
    const solver::Description* solver = nullptr;
};

constexpr TopicItem solver_item(std::string_view text, const solver::Description& solver) {
    return {text, TopicAction::solve, &solver};
}
constexpr TopicItem conversion_item(std::string_view text) { return {text, TopicAction::conversion_utility}; }
constexpr TopicItem calculator_item(std::string_view text) { return {text, TopicAction::calculator}; }
constexpr TopicItem leave_item(std::string_view text) { return {text, TopicAction::leave}; }

struct TopicMenu {
    std::string_view section_title;  // under the register panel
    std::string_view notice;         // on the MESSAGES line while the menu waits
    int ColourScheme::*notice_colour = &ColourScheme::menu_text;
    int top = 7;
    int left = 26;
    int columns = 1;
    std::string_view title = "Select Option";
    std::span<const TopicItem> items;
    // The catalogue: the topic's stable short name, the first part of its
    // solvers' IDs ("physics1"), and descriptions a flow of the menu
    // reaches that no item names by itself (the bodies of one solver).
    std::string_view id = {};
    std::span<const solver::Description* const> also_described = {};
};

// Runs the topic menu until its leave item, Escape or F1; the caller's
// screen is then left with a bare topic frame for the main menu to redraw.
void run_topic_menu(const TopicMenu& menu);
