#include "solver/steps.h"

#include <algorithm>

#include "common/program_values.h"
#include "solver/prompt.h"
#include "solver/result_line.h"
#include "solver/save_dialogue.h"
#include "winkit/areas.h"
#include "winkit/input.h"
#include "winkit/menu.h"
#include "winkit/message.h"
#include "winkit/screen.h"

namespace solver {

void begin_pass(const Description& d) {
    clear_solver_work_area();
    // F1 does nothing in a solver without an explanation, so nothing offers it.
    if (d.has_info()) show_f1_hint(d.hint_subject.empty() ? d.subject : d.hint_subject);
}

void show_info(const Description& d) {
    // choose_unknown calls this on F1 without testing for a text, so the guard is what makes F1
    // harmless in a menu that has no information screen.
    if (!d.has_info()) return;
    const ColourScheme& c = colours();
    show_info_screen(d.info_row, -1, c.selected_text, c.menu_text, c.selected_text, d.info(), d.subject, false);
}

void draw_headings(std::span<const Heading> headings) {
    for (const Heading& h : headings) {
        if (h.col == kCentred) put_text_centred(h.row, colours().*h.colour, h.text);
        else put_text(h.row, h.col, colours().*h.colour, h.text);
    }
}

// Each '\n' of the text starts the next row, at the same column.
void write_lines(int row, int col, int attr, std::string_view text) {
    for (std::size_t from = 0;; ++row) {
        const std::size_t end = text.find('\n', from);
        // On the last line end is npos, so the length runs far past the text and substr cuts it at
        // the end.
        put_text(row, col, attr, text.substr(from, end - from));
        if (end == std::string_view::npos) return;
        from = end + 1;
    }
}

namespace {

int ask_once(const Prompt& p, double& value) {
    const ColourScheme& c = colours();
    if (p.within)
        return prompt_in_range(p.row, p.col, p.field_col, c.menu_text, c.menu_box, value, p.text, p.unit, *p.within);
    if (!p.given) return prompt_value(p.row, p.col, c.menu_text, c.menu_box, value, p.text, p.unit);
    const DefaultField& g = *p.given;
    if (g.when == DefaultWhen::empty)
        return prompt_with_default(p.row, p.col, c.menu_text, c.menu_box, value, p.text, p.unit,
                                   {g.field_col, g.value, g.echo, g.last_col});
    const bool escape_leaves = g.when == DefaultWhen::zero_or_empty;
    return prompt_zero_default(p.row, p.col, c.menu_text, c.menu_box, value, p.text, p.unit,
                               {g.field_col, g.value, g.echo, g.last_col}, escape_leaves);
}

// One result line with its value: after its label, or at a column of its own.
void show_result_line(const ResultLine& line, double value) {
    const int attr = colours().*line.colour;
    // Column 0 means that the value follows its label, so it can not serve as a value column.
    if (line.value_col == 0) {
        show_result(line.row, line.col, attr, line.label, value, line.unit);
        return;
    }
    if (!line.label.empty()) put_text(line.row, line.col, colours().*line.label_colour, line.label);
    show_result(line.row, line.value_col, attr, "", value, line.unit);
}

}  // namespace

bool PassPrompts::ask(const Prompt& p, double& value) {
    const bool first = first_;
    first_ = false;
    // The prompt's own rule, where it has one, stands for its pass's rule.
    const PromptKeys keys = p.keys.value_or(d_.keys);
    if (p.hint.text.size()) put_text(p.hint.row, p.hint.col, colours().menu_box, p.hint.text);
    for (;;) {
        const int code = ask_once(p, value);
        if (code == prompt::escape) return false;
        if (code == prompt::f1 && !p.f1_as_enter && keys != PromptKeys::only_escape_leaves) {
            const bool info_loop = keys == PromptKeys::info_loop || (keys == PromptKeys::info_at_first && first);
            if (!info_loop) {
                // Leaving by F1 takes what the solver drew, as Escape does.
                clear_solver_work_area();
                return false;
            }
            show_info(d_);
            continue;
        }
        break;
    }
    if (p.hint.text.size()) clear_region(p.hint.row, p.hint.col, p.hint.row, p.hint.col + text_width(p.hint.text) - 1);
    if (p.fold_sign && value < 0.0) value = -value;
    if (first && keys == PromptKeys::info_at_first) clear_messages_line();
    return true;
}

int choose_unknown(const Description& d, int& current) {
    const VariableMenu& m = *d.menu;
    // Only an item with a quantity behind it is a choice: any other leaves,
    // so that a caption is never looked up past the quantities.
    const int quantities = std::min(static_cast<int>(m.items.size()) - (m.last_item_leaves ? 1 : 0),
                                    static_cast<int>(d.quantities.size()));
    const std::optional<int> result = choose_from_menu(
        {.top = m.row, .left = m.col, .items = m.items, .title = m.title, .initial = current, .save = true},
        [&d] { show_info(d); });
    if (result && *result <= quantities) {
        current = *result;
        return *result;
    }
    clear_solver_work_area();
    return 0;
}

void show_caption(const VariableMenu& menu, const Caption& caption) {
    // Must come before the caption, whose box may lie inside the region just cleared.
    clear_region(menu.row, menu.clear_left, menu.clear_bottom, 78);
    show_caption_box(menu.caption_row, caption.col, colours().menu_text, colours().menu_box, caption.text);
    if (menu.clears_messages) clear_messages_line();
}

std::optional<std::size_t> begin_choose_unknown_pass(const Description& d, int& current) {
    begin_pass(d);
    draw_headings(d.headings);
    const int chosen = choose_unknown(d, current);
    if (chosen == 0) return std::nullopt;
    // Menu items count from 1 and slots from 0: item 3 is slot 2, so the quantities must stand in
    // menu order.
    const std::size_t unknown = static_cast<std::size_t>(chosen - 1);
    show_caption(*d.menu, d.quantities[unknown].caption);
    return unknown;
}

bool ask_for_the_others(const Description& d, std::size_t unknown, Values& x) {
    struct Asked {
        const Prompt* prompt;
        std::size_t slot;
    };
    std::vector<Asked> asked;
    // A quantity's slot is its index here, and the slot in its own prompt is not read; only the
    // extra prompts below go by theirs.
    for (std::size_t i = 0; i < d.quantities.size(); ++i)
        if (i != unknown) asked.push_back({&d.quantities[i].prompt, i});
    for (const Prompt& p : d.prompts) asked.push_back({&p, p.slot});
    // Sorting by row makes the topmost prompt the first one for PassPrompts. With the van der
    // Waals pressure unknown, the temperature of row 12 is asked after volume and moles in rows 10
    // and 11. Prompts on one row keep their order.
    std::ranges::stable_sort(asked, {}, [](const Asked& a) { return a.prompt->row; });
    PassPrompts prompts(d);
    for (const Asked& a : asked)
        if (!prompts.ask(*a.prompt, x[a.slot])) return false;
    return true;
}

void show_results(const Description& d, std::span<const ResultLine> lines, const Solved& s) {
    for (int i = 0; i < s.by_zero_boxes; ++i) report_divide_by_zero();
    if (!s.message.empty()) write_lines(d.error_at.row, d.error_at.col, colours().*s.message_colour, s.message);
    if (!s.boxed_message.empty()) {
        const ColourScheme& c = colours();
        drop_second_code(message_box(d.box_at.row, d.box_at.col, c.*d.box_frame, c.error_message, s.boxed_message));
    }
    if (s.refused()) return;
    for (const ResultLine& line : lines) {
        // left_out holds one bit per slot, so slot 2 is the bit of value 4. It is tested before
        // has, so a line left out on purpose raises no divide-by-zero box.
        if ((s.left_out & (1u << line.slot)) != 0) continue;
        if (!s.has(line.slot)) report_divide_by_zero();
        else if (line.written_by != nullptr) line.written_by(line, s);
        else show_result_line(line, s.results[line.slot]);
    }
}

std::vector<ResultLine> answer_lines(const Description& d, const Quantity& q) {
    std::vector<ResultLine> lines{q.result};
    lines.insert(lines.end(), q.also.begin(), q.also.end());
    lines.insert(lines.end(), d.results.begin(), d.results.end());
    return lines;
}

double offered_value(const Description& d, const Solved& s) { return s.has(d.offered) ? s.results[d.offered] : 0.0; }

double Offer::after(const Solved& s) {
    if (!d_.offers_last_result) return offered_value(d_, s);
    // Only a result that was had replaces last_: after a pass giving 5, a pass without a result
    // offers 5 again. Before any result, first_offer stands.
    if (s.has(d_.offered)) last_ = s.results[d_.offered];
    return last_;
}

bool solve_and_end_pass(const Description& d, std::size_t unknown, const Values& x,
                        std::span<const ResultLine> lines, Offer& offer) {
    const Solved s = d.formula(unknown, x);
    show_results(d, lines, s);
    const bool noted = s.refused() && !d.no_new_result_notice.empty();
    if (noted) show_notice(d.no_new_result_notice, colours().error_message, false);
    const bool leave = end_pass(d, offer.after(s));
    if (noted) clear_messages_line();
    return leave;
}

bool end_pass(const Description& d, double offered) {
    // The two questions answer in opposite senses: 1 means another pass for ask_another, but
    // leaving for offer_register_save.
    const bool leave = d.ending.kind == Ending::another ? ask_another(colours().*d.ending.colour) != 1
                                                        : offer_register_save(offered) == 1;
    if (leave) clear_solver_work_area();
    return leave;
}

}  // namespace solver
