// The geometry of a solver's screen, read from its description: every thing
// a pass draws is a rectangle of cells, a pass is the order in which things
// are drawn, cleared and popped up, and the faults of a pass are what a
// student would read wrong (text on the frame, text over text, pieces left
// behind, text hidden under a pop-up).
#pragma once
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "solver/description.h"
#include "topics/info_block_check.h"
#include "topics/topic_menu.h"
#include "winkit/menu_layout.h"
#include "winkit/screen.h"

namespace layout {

struct Area {
    int top, left, bottom, right;
    std::string what;

    bool overlaps(const Area& o) const {
        return top <= o.bottom && o.top <= bottom && left <= o.right && o.left <= right;
    }
    bool inside(const Area& o) const {
        return top >= o.top && bottom <= o.bottom && left >= o.left && right <= o.right;
    }
    std::string where() const {
        char text[64];
        std::snprintf(text, sizeof text, "rows %d-%d, columns %d-%d", top, bottom, left, right);
        return "\"" + what + "\" (" + text + ")";
    }
};

// A text on one row.
inline Area text_area(int row, int col, int cells, std::string what) {
    return {row, col, row, col + std::max(cells, 1) - 1, std::move(what)};
}
inline Area text_area(int row, int col, std::string_view text) {
    return text_area(row, col, text_width(text), std::string(text));
}

// The solver work area, inside the frame.
inline const Area kWorkArea{5, 1, 21, kInsideRight, "the work area"};

// The widest number a result or a recalled register can show at any digits
// setting before the fit rule steps in: the fixed form of the widest value
// of its range, or the exponent form of a three-digit exponent.
inline int widest_number() {
    int widest = 0;
    for (int digits = 2; digits <= 7; ++digits) {
        const int fixed = text_width(c_format("%1.*lf", digits, -999.99999999));
        const int exponent = text_width(c_format("%.*e", digits, -1.23456789e-300));
        widest = std::max({widest, fixed, exponent});
    }
    // Any other setting: six plain decimals.
    return std::max({widest, text_width(c_format("%lf", -999.999999)), text_width(c_format("%e", -1.2e-300))});
}

// The cells an entry field takes while typed (its thirteen characters).
inline constexpr int kTypedCells = 13;
// The cells a prompt blanks for its field before it is typed.
inline constexpr int kBlankedCells = 17;

inline int field_col(const solver::Prompt& p) {
    if (p.given) return p.given->field_col;
    if (p.field_col != 0) return p.field_col;
    return p.col + text_width(p.text) + 1;
}

// The widest echo a prompt leaves: typed characters and the unit, a recalled
// register with its unit, or the default's own echo.
inline int widest_echo(const solver::Prompt& p) {
    const int unit = text_width(p.unit);
    int widest = kTypedCells + unit;
    const bool recalls = !p.given;  // an empty Enter recalls a register
    if (recalls) widest = std::max(widest, widest_number() + unit);
    if (p.given) widest = std::max(widest, text_width(p.given->echo));
    return widest;
}

// What a pass does to the screen, in order.
struct Step {
    // A menu opens a pass over what the last pass left: it must stand in the
    // work area, and hides nothing that counts.
    enum Kind { draw, clear, pop_up, menu } kind;
    Area area;
};
using Pass = std::vector<Step>;

inline void draw(Pass& pass, Area a) { pass.push_back({Step::draw, std::move(a)}); }
inline void clear(Pass& pass, Area a) { pass.push_back({Step::clear, std::move(a)}); }
inline void pop_up(Pass& pass, Area a) { pass.push_back({Step::pop_up, std::move(a)}); }
inline void menu(Pass& pass, Area a) { pass.push_back({Step::menu, std::move(a)}); }

// A prompt as the solver steps ask it: its hint, its text, the field blanked
// (the whole rest of the row for a range-tested one), the echo, the hint gone.
// A prompt asked again on a kept screen blanks its older echo too.
inline void ask(Pass& pass, const solver::Prompt& p) {
    const Area hint = text_area(p.hint.row, p.hint.col, p.hint.text);
    if (!p.hint.text.empty()) draw(pass, hint);
    draw(pass, text_area(p.row, p.col, p.text));
    const int field = field_col(p);
    const int last = p.given ? p.given->last_col : kInsideRight;
    const int echo_end = field + widest_echo(p) - 1;
    const int blank_end = p.within ? kInsideRight : std::min(std::max(field + kBlankedCells - 1, echo_end), last);
    clear(pass, {p.row, field, p.row, blank_end, "the field of \"" + std::string(p.text) + "\""});
    // A field given a room of its own before the next label is cut there by
    // design; a field in the frame's room must hold its widest echo.
    const int drawn_end = last < kInsideRight ? std::min(echo_end, last) : echo_end;
    draw(pass, {p.row, field, p.row, drawn_end, "the echo of \"" + std::string(p.text) + "\""});
    if (!p.hint.text.empty()) clear(pass, hint);
}

// A result line: "label number unit", or the label apart and the value at a
// column of its own; a line written in a form of its own by its label only.
inline void show(Pass& pass, const solver::ResultLine& line) {
    const int value = 1 + widest_number() + text_width(line.unit);
    if (line.written_by != nullptr) {
        draw(pass, text_area(line.row, line.col, line.label));
        return;
    }
    if (line.value_col == 0) {
        draw(pass, text_area(line.row, line.col, text_width(line.label) + value,
                             "the result line \"" + std::string(line.label) + "\""));
        return;
    }
    if (!line.label.empty()) draw(pass, text_area(line.row, line.col, line.label));
    draw(pass, text_area(line.row, line.value_col, value, "the value of \"" + std::string(line.label) + "\""));
}

inline void heading(Pass& pass, const solver::Heading& h) {
    const int col = h.col == solver::kCentred ? (80 - text_width(h.text)) / 2 + 1 : h.col;
    draw(pass, text_area(h.row, col, h.text));
}

// The box a caption stands in (it blanks its own cells first).
inline Area caption_box(const solver::VariableMenu& m, const solver::Caption& c) {
    return {m.caption_row, c.col, m.caption_row + 2, c.col + text_width(c.text) + 4,
            "the caption box \"" + std::string(c.text) + "\""};
}
inline Area menu_clear(const solver::VariableMenu& m) {
    return {m.row, m.clear_left, m.clear_bottom, kInsideRight, "the variable menu's clear"};
}
inline Area menu_box(int top, int left, std::span<const std::string_view> items, std::string_view title,
                     int columns = 1) {
    const MenuLayout g = layout_menu({.top = top, .left = left, .items = items, .columns = columns, .title = title});
    return {top, left, top + g.rows + 1, left + g.inner_width + 1, "the menu \"" + std::string(title) + "\""};
}

// The end of a pass: the save dialogue pops up over rows 19 to 21; the
// repeat question stands on the MESSAGES line, outside the work area.
inline void end_pass(Pass& pass, const solver::Description& d) {
    static constexpr std::string_view kSaveItems[] = {"eXit", "Save to register", "New values"};
    if (d.ending.kind == solver::Ending::save) pop_up(pass, menu_box(19, 10, kSaveItems, "Select Option", 3));
}

// What a flow of its own draws between the steps of the common pass.
using Between = void (*)(Pass& pass);

// The choice of the unknown: the variable menu over the screen, its clear
// and the caption box (which blanks its own cells first).
inline void choose(Pass& pass, const solver::VariableMenu& m, const solver::Caption& caption) {
    menu(pass, menu_box(m.row, m.col, m.items, m.title));
    clear(pass, menu_clear(m));
    const Area box = caption_box(m, caption);
    clear(pass, box);
    draw(pass, box);
}

// The first pass of a solver run_solver walks: straight from the inputs, or
// with the unknown chosen (every other quantity's prompt and the prompts
// asked whatever the unknown, from the top of the screen down). A flow of
// its own on the same steps may draw more before the prompts.
inline Pass pass_of(const solver::Description& d, std::optional<std::size_t> unknown, Between before_prompts = nullptr) {
    Pass pass;
    clear(pass, kWorkArea);
    for (const solver::Heading& h : d.headings) heading(pass, h);
    std::vector<const solver::Prompt*> prompts;
    std::vector<solver::ResultLine> lines(d.results.begin(), d.results.end());
    if (unknown) {
        const solver::Quantity& q = d.quantities[*unknown];
        choose(pass, *d.menu, q.caption);
        for (std::size_t i = 0; i < d.quantities.size(); ++i)
            if (i != *unknown) prompts.push_back(&d.quantities[i].prompt);
        lines.insert(lines.begin(), q.also.begin(), q.also.end());
        lines.insert(lines.begin(), q.result);
    }
    for (const solver::Prompt& p : d.prompts) prompts.push_back(&p);
    if (unknown) std::ranges::stable_sort(prompts, {}, [](const solver::Prompt* p) { return p->row; });
    if (before_prompts != nullptr) before_prompts(pass);
    for (const solver::Prompt* p : prompts) ask(pass, *p);
    for (const solver::ResultLine& line : lines) show(pass, line);
    end_pass(pass, d);
    return pass;
}

// Every pass a description's menu can lead to: one per quantity, or the one.
inline std::vector<Pass> passes_of(const solver::Description& d, Between before_prompts = nullptr) {
    std::vector<Pass> passes;
    if (d.menu == nullptr || d.quantities.empty()) passes.push_back(pass_of(d, std::nullopt, before_prompts));
    else
        for (std::size_t i = 0; i < d.quantities.size(); ++i) passes.push_back(pass_of(d, i, before_prompts));
    return passes;
}

// The same thing written again in its place (a heading of the next pass).
inline bool same_place(const Area& a, const Area& b) {
    return a.what == b.what && a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

// The faults of a pass, each said as a sentence; none for a clean screen.
inline std::vector<std::string> faults_of(const Pass& pass) {
    std::vector<std::string> faults;
    std::vector<Area> standing;
    for (const Step& s : pass) {
        const Area& a = s.area;
        if (s.kind != Step::clear && !a.inside(kWorkArea))
            faults.push_back(a.where() + " runs outside the work area (rows 5-21, columns 1-78)");
        if (s.kind == Step::clear) {
            for (const Area& o : standing)
                if (o.overlaps(a) && !o.inside(a)) faults.push_back(a.what + " erases part of " + o.where());
            std::erase_if(standing, [&a](const Area& o) { return o.inside(a); });
            continue;
        }
        if (s.kind == Step::menu) continue;
        for (const Area& o : standing)
            if (o.overlaps(a) && !same_place(o, a))
                faults.push_back(a.where() + (s.kind == Step::pop_up ? " hides " : " is written over ") + o.where());
        if (s.kind == Step::draw) standing.push_back(a);
    }
    return faults;
}

// A description and the menu item that names it.
struct Described {
    std::string name;
    const solver::Description* d;
};

// The descriptions a topic menu reaches: its items' and those its flows reach.
inline void add_descriptions(const TopicMenu& topic, std::vector<Described>& all) {
    for (const TopicItem& item : topic.items)
        if (item.solver != nullptr) all.push_back({std::string(item.text), item.solver});
    for (const solver::Description* d : topic.also_described) all.push_back({std::string(d->subject), d});
}

// A menu built by hand whose items do not agree with its quantities, and an
// information text that ends before its last line (a line beginning with
// "end" closes the block) or never ends.
inline std::vector<std::string> text_faults(const solver::Description& d) {
    std::vector<std::string> faults;
    if (d.menu != nullptr && !d.quantities.empty() &&
        d.menu->items.size() != d.quantities.size() + (d.menu->last_item_leaves ? 1 : 0))
        faults.push_back("the variable menu's items and its quantities do not agree");
    if (!d.has_info()) return faults;
    const TextBlock text = d.info();
    const auto end = std::find_if(text.begin(), text.end(), ends_info_block);
    if (end == text.end()) faults.push_back("its information text has no closing line");
    else if (end + 1 != text.end())
        faults.push_back("its information text ends early, at \"" + std::string(*end) + "\"");
    return faults;
}

}  // namespace layout
