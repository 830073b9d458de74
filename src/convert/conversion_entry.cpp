#include "convert/conversion_entry.h"

#include <string>

#include "common/number_format.h"
#include "common/program_values.h"
#include "convert/conversion_lines.h"
#include "registers/register_dialogues.h"
#include "registers/unstorable.h"
#include "winkit/entry.h"
#include "winkit/message.h"
#include "winkit/screen.h"

using namespace conversion_layout;

namespace {

constexpr int kHeadingRow = 21;
constexpr int kPromptRow = 22;
constexpr int kHintRow = 23;
constexpr int kInputLeft = 5;
constexpr int kInputRight = 50;
constexpr int kLongestNumber = 13;  // the most an entry field holds

void clear_input_area() { clear_region(kHeadingRow, kInputLeft, kHintRow, kInputRight); }

}  // namespace

int enter_conversion_value(std::string_view heading, std::string_view prompt, double& value) {
    const int box = colours().menu_box;
    clear_input_area();
    put_text(kHeadingRow, kInputLeft, box, heading);
    put_text(kPromptRow, kInputLeft, box, prompt);
    const int prompt_length = text_width(prompt);
    // Every way out but Escape counts as Enter, F1 included.
    if (edit_number(kPromptRow, prompt_length + 6, box, value) == entry::escape) {
        clear_input_area();
        return -1;
    }
    if (value == 0.0) {
        put_text(kHintRow, 56, colours().selected_text, "Zero Gets Register");
        const int reg = pick_register(pick_top, pick_left);
        if (reg != 0) {
            value = registers()[reg];
            // Over the typed zero, starting right after the prompt. A long
            // zero ("0.0000000") must not trail behind it as extra digits.
            const int first = prompt_length + 5;
            clear_region(kPromptRow, first, kPromptRow, first + kLongestNumber);
            put_text(kPromptRow, first, box, c_format("%3.2e", value));
        }
    }
    clear_region(result_top, result_clear_left, kHintRow, result_clear_right);
    return 0;
}

void save_number_to_register() {
    constexpr int kRow = 23;
    constexpr int kField = 65;
    constexpr int kRefusalCol = 14;
    // An earlier refusal, or an entry left with Escape, stays on the row;
    // neither may show as part of the number typed now.
    clear_region(kRow, kRefusalCol, kRow, 49);
    put_text(kRow, 50, 15, "Enter number :");
    clear_region(kRow, kField, kRow, 78);
    double number = 0.0;
    if (edit_number(kRow, kField, 7, number) == entry::escape) return;
    // A number typed beyond a double (1e999) is no number: stored, it would
    // be pushed, converted and written to the register file as one.
    if (refuse_unstorable(number)) return;
    clear_messages_line();
    const int reg = pick_register(pick_top, pick_left);
    if (reg != 0) registers()[reg] = number;
}
