/*
 * Gives solvers their common steps: start a pass, ask for values or a menu choice, then save or go
 * on. The prompts and dialogues do the input and return codes; the methods here reduce these to
 * whether the solver continues, and most questions are repeated after F1. When Escape or an exit
 * choice ends the solver, the work area is already cleared, so the caller only has to return.
 */
#include "solver/solver.h"

#include "common/program_values.h"
#include "solver/prompt.h"
#include "solver/save_dialogue.h"

Solver::Solver(std::string_view subject, TextBlock info, int info_row)
    : subject_(subject), info_(info), info_row_(info_row) {}

void Solver::begin_pass() const {
    clear_solver_work_area();
    // F1 does nothing in a solver without an explanation, so nothing offers it.
    if (!info_.empty()) show_f1_hint(subject_);
}

void Solver::show_info() const {
    if (info_.empty()) return;  // a solver without an explanation has nothing to show
    const ColourScheme& c = colours();
    show_info_screen(info_row_, -1, c.selected_text, c.menu_text, c.selected_text, info_, subject_, false);
}

namespace {

// Repeats a prompt while its answer is F1, showing the information screen in
// between. True when a value was taken.
template <class Prompt>
bool with_f1_loop(const Solver& s, Prompt prompt) {
    for (;;) {
        const int code = prompt();
        if (code != prompt::f1) return code == prompt::taken;
        s.show_info();
    }
}

}  // namespace

bool Solver::ask(int row, int col, std::string_view prompt_text, std::string_view unit, double& value) const {
    return with_f1_loop(*this, [&] {
        return prompt_value(row, col, colours().menu_text, colours().menu_box, value, prompt_text, unit);
    });
}

// F1 also gives false here, as no loop surrounds the prompt; unlike Escape, it leaves the work
// area uncleared.
bool Solver::ask_or_leave(int row, int col, std::string_view prompt_text, std::string_view unit,
                          double& value) const {
    return prompt_value(row, col, colours().menu_text, colours().menu_box, value, prompt_text, unit) ==
           prompt::taken;
}

bool Solver::ask_with_default(int row, int col, std::string_view prompt_text, int field_col, double default_value,
                              std::string_view default_echo, std::string_view unit, double& value) const {
    const BuiltInDefault given{field_col, default_value, default_echo};
    return with_f1_loop(*this, [&] {
        const ColourScheme& c = colours();
        return prompt_with_default(row, col, c.menu_text, c.menu_box, value, prompt_text, unit, given);
    });
}

int Solver::choose(int row, int col, std::string_view title, MenuItems items, int& current) const {
    for (;;) {
        const int result =
            run_menu({.top = row, .left = col, .items = items, .title = title, .initial = current, .save = true});
        if (result == -2) {
            show_info();
            continue;
        }
        // The last item means leaving: of four items, 1 to 3 are returned and kept in current,
        // where the menu opens next time, while 4 falls through to the clearing.
        if (result >= 1 && result < static_cast<int>(items.size())) {
            current = result;
            return result;
        }
        clear_solver_work_area();
        return 0;
    }
}

// True means leave, the reverse of another, where true means go on.
bool Solver::offer_save(double value) const {
    if (offer_register_save(value) != 1) return false;
    clear_solver_work_area();
    return true;
}

bool Solver::another(int attr) const {
    if (ask_another(attr) == 1) return true;
    clear_solver_work_area();
    return false;
}
