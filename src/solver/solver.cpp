#include "solver/solver.h"

#include "common/program_values.h"
#include "platform/machine.h"
#include "solver/prompt.h"
#include "solver/save_dialogue.h"
#include "winkit/entry.h"
#include "winkit/screen.h"

namespace {

// The cells blanked for an entry field, as behind every prompt.
constexpr int kFieldCells = 17;

}  // namespace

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

bool Solver::ask(int row, int col, std::string_view prompt_text, std::string_view unit, double& value) const {
    for (;;) {
        const int code = prompt_value(row, col, colours().menu_text, colours().menu_box, value, prompt_text, unit);
        if (code != prompt::f1) return code == prompt::taken;
        show_info();
    }
}

bool Solver::ask_or_leave(int row, int col, std::string_view prompt_text, std::string_view unit,
                          double& value) const {
    return prompt_value(row, col, colours().menu_text, colours().menu_box, value, prompt_text, unit) ==
           prompt::taken;
}

bool Solver::ask_with_default(int row, int col, std::string_view prompt_text, int field_col, double default_value,
                              std::string_view default_echo, std::string_view unit, double& value) const {
    for (;;) {
        const ColourScheme& c = colours();
        put_text(row, col, c.menu_text, prompt_text);
        // Blank the field, so nothing typed before an information screen is left standing.
        clear_region(row, field_col, row, field_col + kFieldCells - 1);
        const int code = edit_number(row, field_col, c.menu_box, value);
        if (code == entry::f1) {
            show_info();
            continue;
        }
        if (code == entry::escape) {
            clear_solver_work_area();
            return false;
        }
        if (code == entry::empty) {
            value = default_value;
            put_text(row, field_col, c.menu_box, default_echo);
        } else {
            const platform::VideoBuffer& v = platform::machine().video;
            put_text(v.cursor_row, v.cursor_col, c.menu_text, unit);
        }
        set_cursor_visible(true);
        return true;
    }
}

int Solver::choose(int row, int col, std::string_view title, MenuItems items, int& current) const {
    MenuRequest menu;
    menu.top = row;
    menu.left = col;
    menu.items = items;
    menu.title = title;
    menu.save = true;
    for (;;) {
        menu.initial = current;
        const int result = run_menu(menu);
        if (result == -2) {
            show_info();
            continue;
        }
        if (result >= 1 && result < static_cast<int>(items.size())) {
            current = result;
            return result;
        }
        clear_solver_work_area();
        return 0;
    }
}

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
