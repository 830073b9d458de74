// The Formula-Constant List's content, made from the catalogue of every
// topic menu: each solver's formulas, the quantities it solves for, the
// values it is given and its results, each with its symbol and unit, and its
// constants. A solver added to a topic menu is in the list by itself.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "topics/catalogue.h"
#include "topics/topic_menu.h"

namespace formlist {

enum class LineKind { topic, entry, formula, detail };

// One line of the list, in code page 437 (a byte a cell), with the cells of
// the words the search found in it.
struct ListLine {
    LineKind kind;
    std::string text;
    std::size_t topic;  // which topic it belongs to
    std::vector<catalogue::WordSpan> found = {};
};

// The lines of one solver, and what a search looks through.
struct FormulaEntry {
    std::size_t topic;
    std::vector<ListLine> lines;
    std::string searched;  // every line and the topic's name, UTF-8
};

struct FormulaList {
    std::vector<std::string> topics;  // names, code page 437
    std::vector<FormulaEntry> entries;
};

FormulaList build_formula_list(std::span<const TopicMenu* const> menus);

// The lines shown for a search (empty: every entry) in rows of width cells:
// a line too long goes on in the next row, indented as it began. A topic's
// name line stands before its first entry shown.
std::vector<ListLine> shown_lines(const FormulaList& list, const catalogue::WordSearch& search, int width);

// How many entries a search keeps.
std::size_t entries_found(const FormulaList& list, const catalogue::WordSearch& search);

}  // namespace formlist
