/*
 * Turns the solver descriptions behind the topic menus into searchable entries, and lays the
 * matching ones out in rows. build_formula_list goes through the menus: entry_for gathers the
 * lines of one solver, and EntryWriter joins them into the lower-case text that a search reads.
 * shown_lines then filters with matches() and wraps the lines to the width asked for.
 * entries_found counts with the same test, so its number agrees with the rows shown.
 */
#include "companions/formlist/formula_entries.h"

#include <algorithm>

#include "common/number_format.h"
#include "platform/cp437.h"

namespace formlist {

namespace {

using solver::Description;

constexpr std::string_view kIndent = "    ";
constexpr std::string_view kDetailIndent = "             ";  // below the text after a caption

std::string cells(std::string_view utf8) { return platform::utf8_to_cp437(utf8); }

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// A prompt or a result label as a name: "Enter Mass    (Kilograms):"
// becomes "Mass (Kilograms)"; the screen's alignment blanks and the
// trailing colon or equals sign go.
std::string quantity_name(std::string_view label) {
    std::string text;
    for (char c : label) {
        // Blanks at the start and repeated ones are dropped here, so the test for "Enter " below
        // finds its word at position 0.
        if (c == ' ' && (text.empty() || text.back() == ' ')) continue;
        text.push_back(c);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == ':' || text.back() == '=')) text.pop_back();
    for (std::string_view enter : {"Enter ", "enter "})
        if (text.starts_with(enter)) text.erase(0, enter.size());
    // Comes after the erase: "Enter the mass:" becomes "the mass" and then "The mass".
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

std::string with_unit(std::string name, std::string_view unit) {
    const std::string u = trimmed(unit);
    return u.empty() ? name : name + " [" + u + "]";
}

// Changes A to Z only. Entries and searches both pass through it, so the other bytes still compare
// equal.
std::string lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// "> PHYSICS - LEVEL 1 <" names the topic Physics - Level 1 on its screen.
std::string topic_name(const TopicMenu& menu) {
    std::string name = trimmed(menu.section_title);
    while (!name.empty() && (name.front() == '>' || name.front() == ' ')) name.erase(0, 1);
    while (!name.empty() && (name.back() == '<' || name.back() == ' ')) name.pop_back();
    return cells(name);
}

std::string item_name(std::string_view item_text) {
    std::string name = trimmed(item_text);
    if (!name.empty() && name[0] == '*') name.erase(0, 1);
    // The second trim takes the blanks that followed the star.
    return cells(trimmed(name));
}

// Gathers the lines of one solver. finish() moves the entry out, so it must be the last call on a
// writer.
class EntryWriter {
public:
    explicit EntryWriter(std::size_t topic) : entry_{topic, {}, {}} {}

    void line(LineKind kind, std::string text) { entry_.lines.push_back({kind, std::move(text), entry_.topic}); }

    // A caption and its items: the first beside the caption, the rest below.
    void captioned(std::string_view caption, const std::vector<std::string>& items) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            std::string head(kIndent);
            // The padding is an unsigned difference, so a caption must not be longer than
            // kDetailIndent.
            if (i == 0) head += std::string(caption) + std::string(kDetailIndent.size() - caption.size(), ' ');
            else head += kDetailIndent;
            line(LineKind::detail, head + cells(items[i]));
        }
    }

    FormulaEntry finish(std::string_view topic) {
        std::string all(topic);
        // The line breaks keep a search phrase from matching across two lines.
        for (const ListLine& l : entry_.lines) all += "\n" + l.text;
        entry_.searched = lower(all);
        return std::move(entry_);
    }

private:
    FormulaEntry entry_;
};

std::vector<std::string> variables_of(const Description& d) {
    std::vector<std::string> names;
    if (d.menu != nullptr) {
        // With a menu the names are its items, taken by position; quantities beyond the last item
        // use their result label.
        for (std::size_t i = 0; i < d.quantities.size(); ++i) {
            const std::string name = i < d.menu->items.size() ? trimmed(d.menu->items[i]) : quantity_name(d.quantities[i].result.label);
            names.push_back(with_unit(name, d.quantities[i].prompt.unit));
        }
        return names;
    }
    for (const solver::Prompt& p : d.prompts) names.push_back(with_unit(quantity_name(p.text), p.unit));
    return names;
}

std::vector<std::string> results_of(const Description& d) {
    std::vector<std::string> names;
    for (const solver::ResultLine& r : d.results) names.push_back(with_unit(quantity_name(r.label), r.unit));
    return names;
}

std::vector<std::string> constants_of(const Description& d) {
    std::vector<std::string> lines;
    for (const solver::Constant& c : d.constants)
        lines.push_back(trimmed(std::string(c.name) + " = " + c_format("%.10g", c.value) + " " + std::string(c.unit)));
    return lines;
}

FormulaEntry entry_for(const TopicItem& item, std::size_t topic, std::string_view topic_name_text) {
    // item.solver must not be null; build_formula_list tests it before the call.
    const Description& d = *item.solver;
    EntryWriter w(topic);
    w.line(LineKind::entry, item_name(item.text));
    for (const solver::Heading& h : d.headings)
        if (const std::string text = trimmed(h.text); !text.empty()) w.line(LineKind::formula, std::string(kIndent) + cells(text));
    w.captioned(d.menu != nullptr ? "Solves for" : "Given", variables_of(d));
    w.captioned("Results", results_of(d));
    w.captioned("Constants", constants_of(d));
    return w.finish(lower(std::string(topic_name_text)));
}

bool matches(const FormulaEntry& e, const std::string& search) {
    // search has to be in lower case already, as e.searched is.
    return search.empty() || e.searched.find(search) != std::string::npos;
}

// Where a line's text begins after its indent, for the rows it goes on in.
std::size_t continuation_indent(const ListLine& l) {
    // A detail line goes on below its items, not below the caption; the other kinds go on below
    // their own first character.
    const std::size_t text = l.text.find_first_not_of(' ');
    if (l.kind != LineKind::detail || text == std::string::npos) return text == std::string::npos ? 0 : text;
    return kIndent.size() + kDetailIndent.size();
}

void add_wrapped(std::vector<ListLine>& out, const ListLine& l, std::size_t width) {
    std::string rest = l.text;
    // The cap at half the width leaves room for text in each later row, so that rest gets shorter
    // and the loop ends.
    const std::size_t indent = std::min(continuation_indent(l), width / 2);
    bool first = true;
    while (rest.size() > width) {
        // The search starts at width itself, as a blank there ends a word that fills the row. At
        // width 10, "alpha beta gamma" is cut at 10 into "alpha beta" and "gamma".
        std::size_t cut = rest.rfind(' ', width);
        // A blank within the indent would move no text on, so a word too long for the row is split
        // at the width instead.
        if (cut == std::string::npos || cut <= (first ? 0 : indent)) cut = width;
        out.push_back({l.kind, rest.substr(0, cut), l.topic});
        std::size_t next = cut;
        while (next < rest.size() && rest[next] == ' ') ++next;
        rest = std::string(indent, ' ') + rest.substr(next);
        first = false;
    }
    out.push_back({l.kind, rest, l.topic});
}

}  // namespace

FormulaList build_formula_list(std::span<const TopicMenu* const> menus) {
    FormulaList list;
    for (const TopicMenu* menu : menus) {
        // The size before push_back is the new topic's index, which its entries and lines carry.
        const std::size_t topic = list.topics.size();
        list.topics.push_back(topic_name(*menu));
        for (const TopicItem& item : menu->items)
            if (item.action == TopicAction::solve && item.solver != nullptr)
                list.entries.push_back(entry_for(item, topic, list.topics.back()));
    }
    return list;
}

std::vector<ListLine> shown_lines(const FormulaList& list, std::string_view search, int width) {
    const std::string wanted = lower(std::string(search));
    const std::size_t w = static_cast<std::size_t>(std::max(width, 8));
    std::vector<ListLine> out;
    // One past the last topic matches no entry, so the first entry shown gets its topic's name
    // too.
    std::size_t last_topic = list.topics.size();
    for (const FormulaEntry& e : list.entries) {
        if (!matches(e, wanted)) continue;
        if (e.topic != last_topic) {
            // The blank line counts as part of the topic that follows, not of the one it ends.
            if (!out.empty()) out.push_back({LineKind::detail, "", e.topic});
            add_wrapped(out, {LineKind::topic, list.topics[e.topic], e.topic}, w);
            last_topic = e.topic;
        }
        for (const ListLine& l : e.lines) add_wrapped(out, l, w);
    }
    return out;
}

std::size_t entries_found(const FormulaList& list, std::string_view search) {
    const std::string wanted = lower(std::string(search));
    return static_cast<std::size_t>(
        std::ranges::count_if(list.entries, [&](const FormulaEntry& e) { return matches(e, wanted); }));
}

}  // namespace formlist
