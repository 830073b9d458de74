// The catalogue: every solver the topic menus describe, once, with its
// topic, its title and its ID, as the formula list and the command line
// read them. The menus' items come first in their order, then the
// descriptions a topic's flows reach without an item of their own.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "solver/description.h"
#include "topics/topic_menu.h"
#include "topics/word_search.h"

namespace catalogue {

struct Entry {
    std::string topic;          // as the topic's screen names it: "PHYSICS - LEVEL 1"
    std::string_view topic_id;  // "physics1"
    std::string title;          // as its menu item names it, without the '*': "Newtons Second Law"
    std::string_view id;        // "physics1.newton"
    const solver::Description* description;
};

std::vector<Entry> entries_of(std::span<const TopicMenu* const> menus);

// The entry with this ID, or none.
const Entry* find(std::span<const Entry> entries, std::string_view id);
// The IDs nearest to one typed wrong, nearest first (at most count).
std::vector<std::string_view> closest_ids(std::span<const Entry> entries, std::string_view id, std::size_t count = 3);

// The entries a search finds in their topic, title, ID, formulas and
// quantities' names and symbols.
std::vector<const Entry*> search(std::span<const Entry> entries, const WordSearch& words);

// The name of a value or result slot, from the description's table.
const solver::Named* named(std::span<const solver::Named> names, std::size_t slot);

// The quantity a name typed stands for: its name in any case, with '-' or
// '_' for its blanks ("rest-mass"), or its symbol ("m", "γ"); failing those,
// the one symbol it spells in any case, Greek letters by their names
// ("gamma", "vf").
const solver::Named* quantity_named(std::span<const solver::Named* const> among, std::string_view typed);
// A name as the command line takes it: "Rest mass" is rest-mass.
std::string typed_name(std::string_view name);

// A choose-the-unknown solver's quantities: the menu's items before its
// way out, by slot.
std::span<const solver::Quantity> solvable(const solver::Description& d);
// The unknown a name typed chooses: its menu item's words, or its name or symbol.
std::optional<std::size_t> unknown_named(const solver::Description& d, std::string_view typed);

// A value a solve takes: the slot it goes to, the prompt the screen asks
// it with (none for a value a menu of the solver's own gives, as a gas's
// constants), and its name.
struct Given {
    std::size_t slot;
    const solver::Prompt* prompt;
    const solver::Named* named;
};
// The values a solve for the unknown (a slot of solvable(d); 0 for a
// solver without a choice) takes, in the order the screen asks them; with
// no unknown, those a choose-the-unknown solver takes whatever the unknown.
std::vector<Given> values_given(const solver::Description& d, std::optional<std::size_t> unknown);

// A solver's quantities as a reader meets them: those it can solve for
// (where it offers a choice), those it is given besides, and its results.
// Each with the prompt that asks it, where one does.
struct Listed {
    const solver::Named* named;
    const solver::Prompt* prompt;
};
struct Quantities {
    std::vector<Listed> solvable, given, results;
};
Quantities quantities_of(const solver::Description& d);

}  // namespace catalogue
