#include "companions/formlist/formula_entries.h"

#include <algorithm>

#include "common/number_format.h"
#include "platform/cp437.h"

namespace formlist {

namespace {

using catalogue::Entry;
using solver::Description;
using solver::Named;

constexpr std::string_view kIndent = "    ";
constexpr std::string_view kDetailIndent = "             ";  // below the text after a caption

// The code page has a few Greek letters; the others are spelt out, so that
// "λ" reads "lambda" rather than "?".
bool in_code_page(char32_t c) { return platform::unicode_to_cp437(c) != '?'; }
std::string cells(std::string_view utf8) { return platform::utf8_to_cp437(catalogue::spelt_out(utf8, in_code_page)); }

// "Mass m [kg]", then how it is had where that is a formula of its own,
// not one of the solver's.
std::string quantity_text(const Named& n, std::span<const std::string_view> formulas) {
    std::string text(n.name);
    if (!n.symbol.empty() && n.symbol != n.name) text += " " + std::string(n.symbol);
    if (n.unit != solver::kUnitless && !n.unit.empty()) text += " [" + std::string(n.unit) + "]";
    if (!n.formula.empty() && std::ranges::find(formulas, n.formula) == formulas.end())
        text += ":  " + std::string(n.formula);
    return text;
}

class EntryWriter {
public:
    explicit EntryWriter(std::size_t topic) : entry_{topic, {}, {}} {}

    void line(LineKind kind, std::string_view utf8) { entry_.lines.push_back({kind, cells(utf8), entry_.topic}); }

    // A caption and its items: the first beside the caption, the rest below.
    void captioned(std::string_view caption, const std::vector<std::string>& items) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            std::string head(kIndent);
            if (i == 0) head += std::string(caption) + std::string(kDetailIndent.size() - caption.size(), ' ');
            else head += kDetailIndent;
            line(LineKind::detail, head + items[i]);
        }
    }

    FormulaEntry finish(std::string_view topic) {
        std::string all(topic);
        for (const ListLine& l : entry_.lines) all += "\n" + platform::cp437_string_to_utf8(l.text);
        entry_.searched = std::move(all);
        return std::move(entry_);
    }

private:
    FormulaEntry entry_;
};

std::vector<std::string> quantities(const std::vector<catalogue::Listed>& names, const Description& d) {
    std::vector<std::string> texts;
    for (const catalogue::Listed& n : names) texts.push_back(quantity_text(*n.named, d.formulas));
    return texts;
}

std::vector<std::string> constants_of(const Description& d) {
    std::vector<std::string> lines;
    for (const solver::Constant& c : d.constants)
        lines.emplace_back(trimmed(std::string(c.name) + " = " + c_format("%.10g", c.value) + " " + std::string(c.unit)));
    return lines;
}

FormulaEntry entry_for(const Entry& e, std::size_t topic) {
    const Description& d = *e.description;
    EntryWriter w(topic);
    w.line(LineKind::entry, e.title);
    for (const std::string_view f : d.formulas) w.line(LineKind::formula, std::string(kIndent) + std::string(f));
    if (d.formulas.empty())  // a solver not described yet: its screen's headings
        for (const solver::Heading& h : d.headings)
            if (const std::string_view text = trimmed(h.text); !text.empty())
                w.line(LineKind::formula, std::string(kIndent) + std::string(text));
    const catalogue::Quantities q = catalogue::quantities_of(d);
    w.captioned("Solves for", quantities(q.solvable, d));
    w.captioned(q.solvable.empty() ? "Given" : "Also given", quantities(q.given, d));
    w.captioned("Results", quantities(q.results, d));
    w.captioned("Constants", constants_of(d));
    return w.finish(e.topic);
}

// Where a line's text begins after its indent, for the rows it goes on in.
std::size_t continuation_indent(const ListLine& l) {
    // A detail line goes on below its items, not below the caption; the other kinds go on below
    // their own first character.
    const std::size_t text = l.text.find_first_not_of(' ');
    if (l.kind != LineKind::detail || text == std::string::npos) return text == std::string::npos ? 0 : text;
    return kIndent.size() + kDetailIndent.size();
}

void add_wrapped(std::vector<ListLine>& out, const ListLine& l, std::size_t width, const catalogue::WordSearch& search) {
    const auto add = [&](std::string text) {
        std::vector<catalogue::WordSpan> found;
        if (!search.empty()) found = search.found_words(platform::cp437_string_to_utf8(text));
        out.push_back({l.kind, std::move(text), l.topic, std::move(found)});
    };
    std::string rest = l.text;
    const std::size_t indent = std::min(continuation_indent(l), width / 2);
    bool first = true;
    while (rest.size() > width) {
        std::size_t cut = rest.rfind(' ', width);
        if (cut == std::string::npos || cut <= (first ? 0 : indent)) cut = width;
        add(rest.substr(0, cut));
        std::size_t next = cut;
        while (next < rest.size() && rest[next] == ' ') ++next;
        rest = std::string(indent, ' ') + rest.substr(next);
        first = false;
    }
    add(rest);
}

}  // namespace

FormulaList build_formula_list(std::span<const TopicMenu* const> menus) {
    FormulaList list;
    const std::vector<Entry> entries = catalogue::entries_of(menus);
    for (const Entry& e : entries) {
        if (list.topics.empty() || platform::cp437_string_to_utf8(list.topics.back()) != e.topic)
            list.topics.push_back(cells(e.topic));
        list.entries.push_back(entry_for(e, list.topics.size() - 1));
    }
    return list;
}

std::vector<ListLine> shown_lines(const FormulaList& list, const catalogue::WordSearch& search, int width) {
    const std::size_t w = static_cast<std::size_t>(std::max(width, 8));
    std::vector<ListLine> out;
    std::size_t last_topic = list.topics.size();
    for (const FormulaEntry& e : list.entries) {
        if (!search.finds_in(e.searched)) continue;
        if (e.topic != last_topic) {
            if (!out.empty()) out.push_back({LineKind::detail, "", e.topic});
            add_wrapped(out, {LineKind::topic, list.topics[e.topic], e.topic}, w, search);
            last_topic = e.topic;
        }
        for (const ListLine& l : e.lines) add_wrapped(out, l, w, search);
    }
    return out;
}

std::size_t entries_found(const FormulaList& list, const catalogue::WordSearch& search) {
    return static_cast<std::size_t>(
        std::ranges::count_if(list.entries, [&](const FormulaEntry& e) { return search.finds_in(e.searched); }));
}

}  // namespace formlist
