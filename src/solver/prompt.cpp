#include "solver/prompt.h"

#include "common/program_values.h"
#include "solver/result_line.h"
#include "winkit/entry.h"
#include "winkit/message.h"
#include "winkit/screen.h"

namespace {

// The cells blanked for the entry field behind a prompt.
constexpr int kFieldCells = 17;

void clear_prompt_field(int row, int field_col) { clear_region(row, field_col, row, field_col + kFieldCells - 1); }

// Writes text where the entry field left the cursor: behind the last kept character.
void put_text_at_cursor(int attr, std::string_view text) {
    const CursorPosition at = cursor_position();
    put_text(at.row, at.col, attr, text);
}

// The steps every prompt shares; only an empty Enter differs, and on_empty
// then supplies the value.
template <class OnEmpty>
int run_prompt(int row, int col, int field_col, int prompt_attr, int field_attr, double& value,
               std::string_view prompt_text, std::string_view unit, OnEmpty on_empty) {
    put_text(row, col, prompt_attr, prompt_text);
    clear_prompt_field(row, field_col);
    const int code = edit_number(row, field_col, field_attr, value);
    if (code == entry::escape) {
        clear_solver_work_area();
        return prompt::escape;
    }
    if (code == entry::f1) return prompt::f1;
    if (code == entry::empty) on_empty();
    else put_text_at_cursor(colours().menu_text, unit);
    set_cursor_visible(true);
    return prompt::taken;
}

}  // namespace

int prompt_value(int row, int col, int prompt_attr, int field_attr, double& value, std::string_view prompt_text,
                 std::string_view unit) {
    const int length = text_width(prompt_text);
    return run_prompt(row, col, col + length + 1, prompt_attr, field_attr, value, prompt_text, unit, [&] {
        recall_register(value);
        // The result form starts with a blank, so the number lands on the field.
        show_result(row, col + length, field_attr, "", value, unit);
    });
}

int prompt_with_default(int row, int col, int prompt_attr, int field_attr, double& value,
                        std::string_view prompt_text, std::string_view unit, const BuiltInDefault& given) {
    return run_prompt(row, col, given.field_col, prompt_attr, field_attr, value, prompt_text, unit, [&] {
        value = given.value;
        put_text(row, given.field_col, field_attr, given.echo);
    });
}

void recall_register(double& value) {
    const int attr = colours().menu_box;
    clear_messages_line();
    put_text(23, 14, attr, "Enter Register number to retrieve :");
    int number = 0;
    edit_integer(23, 50, attr, 1, number);
    if (number >= 1 && number <= 9) {
        value = registers()[number];
    } else {
        clear_messages_line();
        put_text(23, 14, attr, "Default to Entry - Enter number :");
        edit_number(23, 50, attr, value);  // whatever it yields is the value
    }
    clear_messages_line();
}

void clear_solver_work_area() { clear_region(5, 1, 21, 78); }
