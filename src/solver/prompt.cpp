#include "solver/prompt.h"

#include <algorithm>
#include <array>

#include "common/program_values.h"
#include "registers/register_dialogues.h"
#include "solver/result_line.h"
#include "winkit/entry.h"
#include "winkit/message.h"
#include "winkit/screen.h"

namespace {

// The cells blanked for the entry field behind a prompt.
constexpr int kFieldCells = 17;

// The last column of the echo each row's prompt left (0: none since the work
// area was cleared). An echo may run past the field's cells: a long number
// with its unit, or a recalled register.
std::array<int, 26> echo_end{};

// Called just after an echo is written with put_text, which leaves the cursor
// a cell past the cell after the text.
void note_echo_end(int row) { echo_end[static_cast<std::size_t>(row)] = cursor_position().col - 2; }

// The field's cells, and the rest of an older echo of this row's prompt when
// it is asked again on a screen that was not cleared; never past the
// field's last column.
void clear_prompt_field(int row, int field_col, int last_col = kInsideRight) {
    int& end = echo_end[static_cast<std::size_t>(row)];
    clear_region(row, field_col, row, std::min(std::max(field_col + kFieldCells - 1, end), last_col));
    end = 0;
}

// Writes text where the entry field left the cursor: behind the last kept
// character, up to the field's last column.
void put_text_at_cursor(int attr, std::string_view text, int last_col = kInsideRight) {
    const CursorPosition at = cursor_position();
    put_text_inside(at.row, at.col, attr, text, last_col);
}

// The steps every prompt shares; only an empty Enter differs, and on_empty
// then supplies the value.
template <class OnEmpty>
int run_prompt(int row, int col, int field_col, int last_col, int prompt_attr, int field_attr, double& value,
               std::string_view prompt_text, std::string_view unit, OnEmpty on_empty) {
    put_text(row, col, prompt_attr, prompt_text);
    clear_prompt_field(row, field_col, last_col);
    const int code = edit_number(row, field_col, field_attr, value, 0, last_col);
    if (code == entry::escape) {
        clear_solver_work_area();
        return prompt::escape;
    }
    if (code == entry::f1) return prompt::f1;
    if (code == entry::empty) on_empty();
    else put_text_at_cursor(colours().menu_text, unit, last_col);
    note_echo_end(row);
    set_cursor_visible(true);
    return prompt::taken;
}

}  // namespace

int prompt_value(int row, int col, int prompt_attr, int field_attr, double& value, std::string_view prompt_text,
                 std::string_view unit) {
    const int length = text_width(prompt_text);
    return run_prompt(row, col, col + length + 1, kInsideRight, prompt_attr, field_attr, value, prompt_text, unit, [&] {
        recall_register(value);
        // The result form starts with a blank, so the number lands on the field.
        show_result(row, col + length, field_attr, "", value, unit);
    });
}

int prompt_with_default(int row, int col, int prompt_attr, int field_attr, double& value,
                        std::string_view prompt_text, std::string_view unit, const BuiltInDefault& given) {
    return run_prompt(row, col, given.field_col, given.last_col, prompt_attr, field_attr, value, prompt_text, unit, [&] {
        value = given.value;
        put_text_inside(row, given.field_col, field_attr, given.echo, given.last_col);
    });
}

int prompt_zero_default(int row, int col, int prompt_attr, int field_attr, double& value,
                        std::string_view prompt_text, std::string_view unit, const BuiltInDefault& given,
                        bool escape_leaves) {
    put_text(row, col, prompt_attr, prompt_text);
    clear_prompt_field(row, given.field_col, given.last_col);
    const int code = edit_number(row, given.field_col, field_attr, value, 0, given.last_col);
    if (code == entry::escape && escape_leaves) {
        clear_solver_work_area();
        return prompt::escape;
    }
    if (code == entry::empty || value == 0.0) {
        value = given.value;
        put_text_inside(row, given.field_col, field_attr, given.echo, given.last_col);
    } else {
        put_text_at_cursor(colours().menu_text, unit, given.last_col);
    }
    note_echo_end(row);
    set_cursor_visible(true);
    return prompt::taken;
}

int prompt_in_range(int row, int col, int field_col, int prompt_attr, int field_attr, double& value,
                    std::string_view prompt_text, std::string_view unit, const OpenRange& range) {
    put_text(row, col, prompt_attr, prompt_text);
    if (field_col == 0) field_col = col + text_width(prompt_text) + 1;
    bool missed = false;
    for (;;) {
        // A miss may leave a longer echo than the next one: the whole rest of the row goes.
        clear_region(row, field_col, row, 78);
        const int code = edit_number(row, field_col, field_attr, value);
        if (code == entry::escape) {
            clear_solver_work_area();
            return prompt::escape;
        }
        if (code == entry::empty) {
            recall_register(value);
            // Shown from the field's own column: a field that stands right
            // after its prompt's colon keeps the colon.
            show_result(row, field_col, colours().menu_text, "", value, unit);
        } else {
            put_text_at_cursor(colours().menu_text, unit);
        }
        if (value > range.low && value < range.high) break;
        show_notice(value >= range.high ? range.too_high : range.too_low, colours().error_message, false);
        missed = true;
    }
    // The notice spoke of the value before; this one is good.
    if (missed) clear_messages_line();
    set_cursor_visible(true);
    return prompt::taken;
}

void clear_solver_work_area() {
    clear_region(5, 1, 21, 78);
    echo_end.fill(0);
}
