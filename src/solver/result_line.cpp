#include "solver/result_line.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/number_format.h"
#include "common/program_values.h"
#include "platform/cp437.h"
#include "winkit/menu.h"
#include "winkit/message.h"
#include "winkit/screen.h"

namespace {

struct ResultFormats {
    int digits;
    const char* fixed;
    const char* exponent;
};

constexpr std::array<ResultFormats, 6> kFormats{{
    {7, "%s %1.7lf%s", "%s %.7e%s"},
    {6, "%s %1.6lf%s", "%s %.6e%s"},
    {5, "%s %1.5lf%s", "%s %.5e%s"},
    {4, "%s %1.4lf%s", "%s %.4e%s"},
    {3, "%s %1.3lf%s", "%s %.3e%s"},
    {2, "%s %1.2lf%s", "%s %.2e%s"},
}};
// Any other setting (what leaving the digits menu gives) writes six decimals.
constexpr const char* kPlainFormat = "%s %lf%s";
// The plain form of a huge value runs to hundreds of digits; cutting it would
// show a wrong number, so such a value is written in exponent form instead.
constexpr const char* kLongValueFormat = "%s %e%s";

bool fixed_range(double x) { return (x > -1000.0 && x < -0.01) || (x > 0.01 && x < 1000.0); }

const char* format_for(int digits, double x) {
    for (const ResultFormats& f : kFormats)
        if (f.digits == digits) return fixed_range(x) ? f.fixed : f.exponent;
    return kPlainFormat;
}

// Cuts a UTF-8 text to at most max_cells screen cells.
std::string bounded(const std::string& text, int max_cells) {
    if (platform::text_width(text) <= max_cells) return text;
    std::string cells = platform::utf8_to_cp437(text);
    cells.resize(static_cast<std::size_t>(std::max(max_cells, 0)));
    return platform::cp437_string_to_utf8(cells);
}

std::string result_text_within(std::string_view label, double value, std::string_view unit, int max_cells) {
    const std::string l(label), u(unit);
    std::string line = c_format(format_for(decimal_digits(1), value), l.c_str(), value, u.c_str());
    if (platform::text_width(line) > max_cells) {
        std::string shorter = c_format(kLongValueFormat, l.c_str(), value, u.c_str());
        if (platform::text_width(shorter) < platform::text_width(line)) line = std::move(shorter);
    }
    return bounded(line, max_cells);
}

int cells_to_screen_edge(int col) { return std::min(kLineBufferLength, 80 - std::max(col, 0)); }

constexpr std::array<std::string_view, 6> kDigitItems{" 2 ", " 3 ", " 4 ", " 5 ", " 6 ", " 7 "};

}  // namespace

std::string result_text(std::string_view label, double value, std::string_view unit) {
    return result_text_within(label, value, unit, kLineBufferLength);
}

void show_result(int row, int col, int attr, std::string_view label, double value, std::string_view unit) {
    put_text(row, col, attr, result_text_within(label, value, unit, cells_to_screen_edge(col)));
}

void show_int_result(int row, int col, int attr, std::string_view label, int number, std::string_view suffix) {
    const std::string l(label), s(suffix);
    put_text(row, col, attr, bounded(c_format("%s%d%s", l.c_str(), number, s.c_str()), cells_to_screen_edge(col)));
}

int decimal_digits(int request) {
    ProgramValues& p = program();
    if (request == 1) return p.decimal_digits;
    if (request != 0) return p.decimal_digits = request;

    MenuRequest menu;
    menu.top = 8;
    menu.left = 32;
    menu.items = kDigitItems;
    menu.columns = 2;
    menu.title = "SELECT";
    menu.initial = p.digits_menu_item;
    menu.save = true;
    const int choice = run_menu(menu);
    p.digits_menu_item = choice;
    show_notice(c_format("Digits to the right of decimal changed to: %d", choice + 1), colours().menu_box, false);
    return p.decimal_digits = choice + 1;
}
