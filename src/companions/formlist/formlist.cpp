// The list's screen: the search field on top, the topic index on the left,
// the formulas on the right with a scroll bar, and the keys on the bottom
// edge. Typing searches; the arrows, PgUp/PgDn, Home/End, Tab, the mouse
// wheel and clicks move through the list.
#include "companions/formlist/formlist.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "common/program_values.h"
#include "companions/base/companion_frame.h"
#include "companions/base/companion_input.h"
#include "companions/base/companion_prompt.h"
#include "companions/base/text_field.h"
#include "companions/formlist/formula_entries.h"
#include "companions/formlist/list_view.h"
#include "platform/cp437.h"
#include "topics/topic_list.h"
#include "winkit/input.h"
#include "winkit/message.h"
#include "winkit/screen.h"

namespace formlist {
namespace {

constexpr std::string_view kTitle = "≡ Formula · Constant List ≡";
constexpr std::string_view kKeys = "Type to search  ↑↓ PgUp PgDn Home End  Tab Topic  Esc Exit";
constexpr std::string_view kKeysWhileSearching = "Type to search  ↑↓ PgUp PgDn Home End  Tab Topic  Esc Clear search";

constexpr std::string_view kSpellItOut =
    "No such letter here: type its name (lambda, delta, omega).";

constexpr int kSearchRow = 3, kSearchCol = 3, kFieldCol = 12, kFieldCells = 30;
constexpr int kRuleRow = 4;
constexpr int kTop = 5, kBottom = 21;
constexpr int kRows = kBottom - kTop + 1;
constexpr int kIndexLeft = 2, kScrollCol = 78;
constexpr int kFewestIndexCells = 17, kMostIndexCells = 30;
constexpr long kWheelLines = 3;

// The index is as wide as its longest topic name, so that no name is cut;
// the list takes the rest.
struct Layout {
    explicit Layout(const FormulaList& list) {
        for (const std::string& name : list.topics) index_cells = std::max(index_cells, static_cast<int>(name.size()));
        index_cells = std::min(index_cells, kMostIndexCells);
        divider_col = kIndexLeft + index_cells + 1;
        list_left = divider_col + 2;
        list_cells = kScrollCol - list_left - 1;
    }
    int index_cells = kFewestIndexCells;
    int divider_col, list_left, list_cells;
};

struct Screen {
    explicit Screen(const FormulaList& l) : list(l), layout(l) { refresh(); }

    const FormulaList& list;
    const Layout layout;
    std::string search;  // code page 437
    catalogue::WordSearch words{""};
    std::vector<ListLine> lines;
    std::size_t found = 0;  // entries the search keeps
    ListView view{kRows};
    std::vector<std::size_t> topic_first_line;  // by topic; lines.size() when the search left none

    void refresh() {
        words = catalogue::WordSearch(platform::cp437_string_to_utf8(search));
        lines = shown_lines(list, words, layout.list_cells);
        found = entries_found(list, words);
        view.reset(lines.size());
        topic_first_line.assign(list.topics.size(), lines.size());
        for (std::size_t i = lines.size(); i-- > 0;)
            if (lines[i].kind == LineKind::topic) topic_first_line[lines[i].topic] = i;
    }

    // The topic of the first line shown, which the index marks.
    std::optional<std::size_t> current_topic() const {
        if (lines.empty()) return std::nullopt;
        // The blank line before a topic's name carries that topic's number, so the index already
        // marks it when the blank is on top.
        return lines[std::min(view.top(), lines.size() - 1)].topic;
    }

    // The list holds the topics in their order, so their first lines rise
    // with the topic: Tab goes to the first one after the top line,
    // Shift+Tab to the last one before it.
    void next_topic(int direction) {
        const std::size_t top = view.top();
        std::optional<std::size_t> to;
        for (std::size_t first : topic_first_line) {
            if (first >= lines.size()) continue;  // the search left none of it
            if (direction > 0 && first > top) {
                to = first;
                break;
            }
            // No break here: the loop runs on and keeps the highest line before top. From the
            // middle of a topic that is the topic's own name.
            if (direction < 0 && first < top) to = first;
        }
        // ListView stops at its last full window, so a topic near the end may come to stand below
        // the top row.
        if (to) view.show_from(*to);
    }
};

int line_attr(LineKind kind) {
    switch (kind) {
    case LineKind::topic: return colours().section_title;
    case LineKind::entry: return colours().menu_text;
    case LineKind::formula: return 15;
    case LineKind::detail: return 7;
    }
    return 7;
}

void draw_rules(const Layout& layout) {
    const int box = colours().menu_box;
    set_cursor(kRuleRow, 1);
    write_cells(box, 78, "─");
    set_cursor(kRuleRow, layout.divider_col);
    write_cells(box, 1, "┬");
    for (int r = kTop; r <= kBottom; ++r) {
        set_cursor(r, layout.divider_col);
        write_cells(box, 1, "│");
    }
    put_text(kRuleRow, kIndexLeft, box, " Topics ");
    put_text(kRuleRow, layout.list_left, box, " Formulas and constants ");
}

void draw_search(const Screen& s) {
    put_text(kSearchRow, kSearchCol, colours().menu_text, "Search :");
    show_text_field(kSearchRow, kFieldCol, colours().menu_box, kFieldCells, s.search);
    clear_region(kSearchRow, kFieldCol + kFieldCells + 1, kSearchRow, 78);
    // A sign no word holds is named in place of the count.
    std::string signs;
    for (const std::string& sign : s.words.unsearchable()) signs += sign;
    const bool refused = !signs.empty();
    const std::string count = refused ? signs + " cannot be searched"
                                      : c_format("%zu of %zu formulas", s.found, s.list.entries.size());
    put_text(kSearchRow, 78 - text_width(count), refused ? colours().error_message : colours().menu_box, count);
}

// The index shows every topic; with more topics than rows it keeps the
// marked one in sight: this is the topic on its first row.
std::size_t first_index_topic(const Screen& s) {
    const std::optional<std::size_t> current = s.current_topic();
    // With 20 topics, 17 rows and topic 18 marked, the index starts at 18 - 17 + 1 = 2, and topic
    // 18 falls on its last row.
    if (current && s.list.topics.size() > kRows && *current >= kRows) return *current - kRows + 1;
    return 0;
}

void draw_index(const Screen& s) {
    const std::optional<std::size_t> current = s.current_topic();
    const std::size_t count = s.list.topics.size();
    const std::size_t first = first_index_topic(s);
    for (int r = 0; r < kRows; ++r) {
        const std::size_t t = first + static_cast<std::size_t>(r);
        if (t >= count) {
            show_text_field(kTop + r, kIndexLeft - 1, 7, s.layout.index_cells + 1, "");
            continue;
        }
        const bool found = s.topic_first_line[t] < s.lines.size();
        int attr = found ? colours().menu_box : 8;
        if (current && t == *current) attr = colours().selected_text;
        show_text_field(kTop + r, kIndexLeft - 1, attr, s.layout.index_cells + 1, " " + s.list.topics[t]);
    }
}

// Rows of the index and the topics on them, as draw_index lays them out.
std::optional<std::size_t> topic_on_index_row(const Screen& s, int row) {
    // A row above kTop makes this unsigned sum wrap, but the row test in the next statement
    // rejects it before t is used.
    const std::size_t t = first_index_topic(s) + static_cast<std::size_t>(row - kTop);
    if (row < kTop || row > kBottom || t >= s.list.topics.size()) return std::nullopt;
    return t;
}

struct Thumb {
    int first, last;  // rows
};

// The filled rows of the scroll bar, as screen rows. With 68 lines in 17 rows the size is 17 * 17
// / 68 = 4.25, cut to 4; at the last top line, 51, the start is 13, so the thumb covers rows 18 to
// 21. A list that fits fills the whole bar, and returning early for it keeps the divisor below
// from being zero.
Thumb scroll_thumb(const ListView& v) {
    if (v.lines() <= v.rows()) return {kTop, kBottom};
    const double lines = static_cast<double>(v.lines());
    const int size = std::max(1, static_cast<int>(kRows * static_cast<double>(v.rows()) / lines));
    const int start = static_cast<int>((kRows - size) * static_cast<double>(v.top()) /
                                       static_cast<double>(v.lines() - v.rows()) + 0.5);
    return {kTop + start, kTop + start + size - 1};
}

// The words the search found, in the highlight's colour.
void mark_found(int row, const Layout& layout, const ListLine& line) {
    for (const catalogue::WordSpan& w : line.found)
        for (std::size_t c = w.first; c < w.first + w.length && c < line.text.size(); ++c) {
            if (static_cast<int>(c) >= layout.list_cells) break;
            set_cursor(row, layout.list_left + static_cast<int>(c));
            write_cells(colours().selected_text, 1, static_cast<unsigned char>(line.text[c]));
        }
}

void draw_list(const Screen& s) {
    const Layout& layout = s.layout;
    for (int r = 0; r < kRows; ++r) {
        const std::size_t i = s.view.top() + static_cast<std::size_t>(r);
        if (i < s.lines.size()) {
            show_text_field(kTop + r, layout.list_left, line_attr(s.lines[i].kind), layout.list_cells, s.lines[i].text);
            mark_found(kTop + r, layout, s.lines[i]);
        } else {
            show_text_field(kTop + r, layout.list_left, 7, layout.list_cells, "");
        }
    }
    if (s.lines.empty())
        put_text(kTop + 1, layout.list_left, colours().error_message,
                 fit_to_cells("No formula or constant holds \"" + platform::cp437_string_to_utf8(s.search) + "\".",
                              layout.list_cells));
    const Thumb thumb = scroll_thumb(s.view);
    for (int r = kTop; r <= kBottom; ++r) {
        set_cursor(r, kScrollCol);
        write_cells(colours().menu_box, 1, r >= thumb.first && r <= thumb.last ? "█" : "░");
    }
}

void draw(const Screen& s) {
    draw_search(s);
    draw_index(s);
    draw_list(s);
    show_companion_keys(s.search.empty() ? kKeys : kKeysWhileSearching);
    // draw_list moves the cursor, so it is put back behind the search text last.
    set_cursor(kSearchRow, kFieldCol + static_cast<int>(std::min<std::size_t>(s.search.size(), kFieldCells - 1)));
}

// Takes one event; false when the user leaves.
bool take(Screen& s, const CompanionEvent& e) {
    // The word on a letter the screen cannot show stays till the next key.
    if (e.kind == EventKind::key || e.kind == EventKind::extended) clear_messages_line();
    if (e.kind == EventKind::extended && e.code == key::not_in_code_page) {
        show_error(kSpellItOut);
        return true;
    }
    if (e.kind == EventKind::key) {
        if (e.code == key::escape) {
            if (s.search.empty()) return false;
            s.search.clear();
            s.refresh();
        } else if (e.code == key::backspace) {
            if (!s.search.empty()) {
                s.search.pop_back();
                s.refresh();
            }
        } else if (e.code == '\t') {
            s.next_topic(1);
        } else if (printable_key(e.code) && s.search.size() + 1 < kFieldCells) {
            s.search.push_back(static_cast<char>(e.code));
            s.refresh();
        }
        return true;
    }
    if (e.kind == EventKind::extended) {
        switch (e.code) {
        case key::up: s.view.scroll(-1); break;
        case key::down: s.view.scroll(1); break;
        case key::page_up: s.view.page(-1); break;
        case key::page_down: s.view.page(1); break;
        case key::home: s.view.home(); break;
        case key::end: s.view.end(); break;
        case key::back_tab: s.next_topic(-1); break;
        default: break;
        }
        return true;
    }
    if (e.kind == EventKind::wheel) {
        s.view.scroll(e.code * kWheelLines);
        return true;
    }
    if (e.kind == EventKind::click) {
        if (e.col >= kIndexLeft - 1 && e.col < s.layout.divider_col) {
            if (const auto t = topic_on_index_row(s, e.row); t && s.topic_first_line[*t] < s.lines.size())
                s.view.show_from(s.topic_first_line[*t]);
        } else if (e.col == kScrollCol && e.row >= kTop && e.row <= kBottom) {
            const Thumb thumb = scroll_thumb(s.view);
            if (e.row < thumb.first) s.view.page(-1);
            else if (e.row > thumb.last) s.view.page(1);
        } else if (on_companion_key(s.search.empty() ? kKeys : kKeysWhileSearching, "Esc", e.row, e.col)) {
            // The key line's way out is a click away too.
            return take(s, {EventKind::key, key::escape});
        }
    }
    return true;
}

}  // namespace
}  // namespace formlist

void run_formlist(PlotCells) {
    using namespace formlist;
    static const FormulaList list = build_formula_list(program_topics());
    Screen s(list);
    draw_companion_frame(kTitle, kKeys);
    draw_rules(s.layout);
    set_cursor_visible(true);
    for (;;) {
        draw(s);
        if (!take(s, next_event())) break;
    }
    set_cursor_visible(false);
}
