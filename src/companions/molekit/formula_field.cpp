#include "companions/molekit/formula_field.h"

#include <algorithm>
#include <cmath>

#include "common/number_format.h"
#include "common/program_values.h"
#include "companions/molekit/molekit_frame.h"
#include "companions/base/companion_prompt.h"
#include "companions/base/text_field.h"
#include "winkit/entry.h"
#include "winkit/message.h"
#include "winkit/screen.h"

namespace {
constexpr std::string_view kCaption = "Formula :";
constexpr int kFieldWidth = 40;
constexpr int kLastWorkRow = 21;
}  // namespace

std::optional<Composition> ask_formula(int row, int col, std::string& text) {
    put_text(row, col, colours().menu_text, kCaption);
    const int field = col + text_width(kCaption) + 1;
    // A formula already worked out stands in the field as the answer's name:
    // a new one typed replaces it.
    bool answered = !text.empty();
    for (;;) {
        const int result = edit_text(row, field, colours().menu_box, kFieldWidth, text, answered);
        answered = false;
        clear_messages_line();
        clear_region(row + 1, 1, row + 1, 78);
        if (result == entry::escape) return std::nullopt;
        auto read = read_formula(text);
        if (auto* found = std::get_if<Composition>(&read)) return std::move(*found);
        // What was shown belongs to the formula before: it goes with it.
        clear_region(row + 1, 1, kLastWorkRow, 78);
        const FormulaError& error = std::get<FormulaError>(read);
        const int at = field + static_cast<int>(std::min<std::size_t>(error.position, kFieldWidth - 1));
        put_text(row + 1, at, colours().error_message, "^");
        show_error(error.message);
    }
}

std::string molar_mass_text(double grams_per_mole) {
    if (!std::isfinite(grams_per_mole) || grams_per_mole <= 0.0) return quantity_text(grams_per_mole, 3);
    // 18.015 has 2 integer digits and gets 3 decimals; 249.68 has 3 and gets 2. From 100000 on,
    // the limit of 0 decimals prints whole grams.
    const int integer_digits = static_cast<int>(std::floor(std::log10(grams_per_mole))) + 1;
    return c_format("%.*f", std::clamp(5 - integer_digits, 0, 4), grams_per_mole);
}

void run_formula_screen(std::string_view keys, std::string_view heading, std::string_view explanation,
                        const std::function<void(const Composition&)>& use) {
    draw_molekit_frame(keys);
    put_text_mid(4, colours().menu_text, heading);
    put_text_mid(5, colours().menu_box, explanation);
    std::string typed;
    while (const auto c = ask_formula(7, 3, typed)) use(*c);
}
