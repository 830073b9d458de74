#include "solver/result_line.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/number_format.h"
#include "common/program_values.h"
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
    {7, "%1.7lf", "%.7e"},
    {6, "%1.6lf", "%.6e"},
    {5, "%1.5lf", "%.5e"},
    {4, "%1.4lf", "%.4e"},
    {3, "%1.3lf", "%.3e"},
    {2, "%1.2lf", "%.2e"},
}};
// Any other setting (what leaving the digits menu gives) writes six decimals.
constexpr const char* kPlainFormat = "%lf";

// Both bounds are open and zero is outside: with 3 digits, 12.5 gives 12.500, while 1000 gives
// 1.000e+03 and 0 gives 0.000e+00.
bool fixed_range(double x) { return (x > -1000.0 && x < -0.01) || (x > 0.01 && x < 1000.0); }

const char* format_for(int digits, double x) {
    for (const ResultFormats& f : kFormats)
        if (f.digits == digits) return fixed_range(x) ? f.fixed : f.exponent;
    return kPlainFormat;
}

// "label number unit" in at most max_cells. Only the unit or the label may be
// cut, and a cut one ends in the cut mark: a number cut short would read as
// another number, so when even the exponent form does not fit behind the
// label, the mark stands in its place.
std::string result_text_within(std::string_view label, double value, std::string_view unit, int max_cells) {
    const std::string head = std::string(label) + " ";
    const int room = max_cells - text_width(head);
    const std::string number = fitted(format_for(decimal_digits(1), value), {&value, 1}, room - text_width(unit));
    if (text_width(number) > room) return cut_with_mark(head + std::string(kCutMark), max_cells);
    // A unit with no cell left after the number goes without a mark.
    if (text_width(number) == room) return head + number;
    return cut_with_mark(head + number + std::string(unit), max_cells);
}

// The longest fixed form fixed_decimals writes, sign and point included.
constexpr int kFixedCells = 12;

constexpr std::array<std::string_view, 6> kDigitItems{" 2 ", " 3 ", " 4 ", " 5 ", " 6 ", " 7 "};

}  // namespace

std::string exponent_form(std::string_view pattern) {
    std::string out(pattern);
    for (std::size_t i = out.find('%'); i != std::string::npos; i = out.find('%', i + 1)) {
        if (i + 1 < out.size() && out[i + 1] == '%') {
            ++i;
            continue;
        }
        // Skips flags, width, precision and length to reach the conversion letter, so %1.7lf
        // becomes %1.7le and %d stays as it is.
        const std::size_t type = out.find_first_not_of("-+ #0123456789.lL", i + 1);
        if (type != std::string::npos && (out[type] == 'f' || out[type] == 'F')) out[type] = 'e';
    }
    return out;
}

std::string fitted(std::string_view pattern, std::span<const double> values, int max_cells) {
    const auto filled = [values](const std::string& p) {
        const auto at = [values](std::size_t i) { return i < values.size() ? values[i] : 0.0; };
        // Four arguments are passed whatever the pattern uses; values not supplied count as 0.0,
        // and printf formatting ignores the surplus.
        return c_format(p.c_str(), at(0), at(1), at(2), at(3));
    };
    std::string text = filled(std::string(pattern));
    if (text_width(text) <= max_cells) return text;
    std::string shorter = filled(exponent_form(pattern));
    // The text may still be wider than max_cells, so callers must measure or cut it.
    return text_width(shorter) < text_width(text) ? shorter : text;
}

int cells_inside_frame(int col) { return std::min(kLineBufferLength, 79 - std::max(col, 0)); }

std::string result_text(std::string_view label, double value, std::string_view unit) {
    return result_text_within(label, value, unit, kLineBufferLength);
}

// With 2 decimals, 123456789.12 just fills the 12 cells; ten digits before the point give the
// exponent form, such as 1.23e+09.
std::string fixed_decimals(double value, int decimals) {
    const std::string pattern = "%." + std::to_string(std::clamp(decimals, 0, 9)) + "lf";
    return fitted(pattern, {&value, 1}, kFixedCells);
}

void show_result(int row, int col, int attr, std::string_view label, double value, std::string_view unit) {
    put_text(row, col, attr, result_text_within(label, value, unit, cells_inside_frame(col)));
}

void show_pattern_result(int row, int col, int attr, const char* pattern, double value) {
    const int room = cells_inside_frame(col);
    put_text(row, col, attr, cut_with_mark(fitted(pattern, {&value, 1}, room), room));
}

void show_int_result(int row, int col, int attr, std::string_view label, int number, std::string_view suffix) {
    const std::string l(label), s(suffix);
    put_text(row, col, attr, cut_with_mark(c_format("%s%d%s", l.c_str(), number, s.c_str()), cells_inside_frame(col)));
}

int decimal_digits(int request) {
    ProgramValues& p = program();
    // Because 1 is a query, it cannot be set as a digit count.
    if (request == 1) return p.decimal_digits;
    if (request != 0) return p.decimal_digits = request;

    const int choice = run_menu({.top = 8,
                                 .left = 32,
                                 .items = kDigitItems,
                                 .columns = 2,
                                 .title = "SELECT",
                                 .initial = p.digits_menu_item,
                                 .save = true});
    // Items 1 to 6 stand for 2 to 7 digits, hence choice + 1 below.
    p.digits_menu_item = choice;
    show_notice(c_format("Digits to the right of decimal changed to: %d", choice + 1), colours().menu_box, false);
    return p.decimal_digits = choice + 1;
}
