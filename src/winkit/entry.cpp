#include "winkit/entry.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "common/engineering_units.h"
#include "winkit/input.h"
#include "winkit/screen.h"

namespace {

constexpr int kNumberLength = 13;
constexpr int kIgnored = -1000;  // a key the fields do not act on
constexpr int kLeftArrow = 1000 + key::left;
constexpr int kRightArrow = 1000 + key::right;
constexpr int kF1 = 1000 + key::f1;

void put_cell(int row, int col, int attr, char ch) {
    set_cursor(row, col);
    write_cells(attr, 1, static_cast<unsigned char>(ch));
}

// One key through get_input_event (a click is Enter); extended keys are kept
// apart from character codes, so ';' is never F1.
int read_field_key() {
    const int code = get_input_event();
    if (code == -1) return kIgnored;  // several presses at once: no key
    if (code != key::extended) return code;
    const int second = getch();
    if (second == key::left || second == key::right || second == key::f1) return 1000 + second;
    return kIgnored;
}

bool is_digit(int code) { return code >= '0' && code <= '9'; }
bool is_exponent(int code) { return code == 'e' || code == 'E'; }

bool prefixes_accepted = false;
bool is_prefix(int code) { return prefixes_accepted && code > 0 && code < 256 && typed_prefix(char(code)) != nullptr; }

// Whether the number the field shows lies in -32768..32767 (the text is at
// most six cells of blanks, digits and a leading minus).
bool fits_16_bits(std::string_view text) {
    const std::size_t start = std::min(text.find_first_not_of(' '), text.size());
    long wide = 0;
    std::from_chars(text.data() + start, text.data() + text.size(), wide);
    return wide >= -32768 && wide <= 32767;
}

// The text of a number being typed, with what the acceptance rules look at.
class NumberText {
public:
    const std::string& text() const { return text_; }
    int length() const { return static_cast<int>(text_.size()); }

    bool accepts(int code) const {
        // A prefix follows a digit, takes the place of an exponent, and only
        // digits follow it, where it stands for the point.
        if (is_prefix(code)) return !has_prefix_ && !has_exponent_ && length() >= 1 && is_digit(text_.back());
        if (has_prefix_) return is_digit(code) && !has_point_ && length() < kNumberLength - 1;
        const bool is_number_char = is_digit(code) || code == '.' || code == '-' || is_exponent(code);
        if (!is_number_char) return false;
        if (code == '-' && length() >= 1 && (!has_exponent_ || minus_after_exponent_ >= 1)) return false;
        if (code == '.' && has_point_) return false;
        if (is_exponent(code) && has_exponent_) return false;
        if (!has_exponent_ && length() == kNumberLength - 1) return false;
        return true;
    }

    // Adds the character, or puts it in place of the last one when the text is full.
    void add(char ch) {
        if (length() == kNumberLength) drop_last();
        text_.push_back(ch);
        note(ch, +1);
    }

    void drop_last() {
        note(text_.back(), -1);
        text_.pop_back();
    }

private:
    void note(char ch, int step) {
        if (ch == '.') has_point_ = step > 0;
        if (is_prefix(static_cast<unsigned char>(ch))) has_prefix_ = step > 0;
        if (is_exponent(ch)) has_exponent_ = step > 0;
        if (ch == '-' && text_.size() > 1 && has_exponent_) minus_after_exponent_ += step;
    }

    std::string text_;
    bool has_point_ = false, has_exponent_ = false, has_prefix_ = false;
    int minus_after_exponent_ = 0;
};

// Cell i of a number field at col showing text: a field stops at its last
// column, and a text that runs on past it shows the cut mark there.
void put_number_cell(int row, int col, int last_col, int attr, const std::string& text, int i) {
    const int at = col + i;
    if (at > last_col) return;
    const int length = static_cast<int>(text.size());
    if (at == last_col && length > i + 1) {
        set_cursor(row, at);
        write_cells(attr, 1, kCutMark);
        return;
    }
    put_cell(row, at, attr, i < length ? text[static_cast<std::size_t>(i)] : ' ');
}

}  // namespace

int edit_number(int row, int col, int attr, double& value, int first_key, int last_col) {
    last_col = std::min(last_col, kInsideRight);
    set_cursor_visible(true);
    NumberText number;
    put_number_cell(row, col, last_col, attr, number.text(), 0);
    int ending = 0;
    for (int pending = first_key; ending == 0; pending = 0) {
        set_cursor(row, col + number.length());
        const int code = pending != 0 ? pending : read_field_key();
        const int k = number.length();
        if (code == key::backspace || code == kLeftArrow) {
            if (k >= 1) number.drop_last();
            for (int i = std::max(k - 2, 0); i <= k; ++i) put_number_cell(row, col, last_col, attr, number.text(), i);
        } else if (code == key::enter || code == key::escape || code == kF1) {
            ending = code;
        } else if (number.accepts(code)) {
            // Once thirteen stand, a further character takes the 13th cell.
            number.add(char(code));
            for (int i = std::max(number.length() - 2, 0); i < number.length(); ++i)
                put_number_cell(row, col, last_col, attr, number.text(), i);
        }
    }
    value = prefixes_accepted ? engineering_atof(number.text()) : text_to_double(number.text());
    set_cursor(row, col + number.length());
    if (ending == kF1) return entry::f1;
    if (ending == key::escape) return entry::escape;
    return number.length() == 0 ? entry::empty : entry::taken;
}

void accept_engineering_prefixes(bool accepted) { prefixes_accepted = accepted; }

int edit_integer(int row, int col, int attr, int max_length, int& value) {
    max_length = std::clamp(max_length, 1, 6);
    std::string cells(static_cast<std::size_t>(max_length), ' ');
    auto cell = [&](int p) -> char& { return cells[static_cast<std::size_t>(p - 1)]; };
    int p = 1;
    // After the last cell is typed the cursor stands just past the field; the
    // next character still lands in the last cell, and Backspace first steps
    // back onto it.
    bool past_end = false;
    bool backed = false;  // the last movement was Backspace or Left
    set_cursor_visible(true);
    bool escaped = false;
    for (bool done = false; !done;) {
        set_cursor(row, col + p - 1 + (past_end ? 1 : 0));
        const int code = read_field_key();
        if (is_digit(code) || (code == '-' && p == 1 && max_length > 1)) {
            cell(p) = char(code);
            put_cell(row, col + p - 1, attr, char(code));
            if (p < max_length) ++p;
            else past_end = true;
            backed = false;
        } else if (code == key::backspace || code == kLeftArrow) {
            if (past_end) {
                past_end = false;
            } else {
                cell(p) = ' ';
                put_cell(row, col + p - 1, attr, ' ');
                if (p > 1) --p;
            }
            backed = true;
        } else if (code == kRightArrow) {
            if (p < max_length && !past_end) {
                cell(p) = ' ';
                put_cell(row, col + p - 1, attr, ' ');
                ++p;
                backed = false;
            }
        } else if (code == key::escape || code == key::enter) {
            escaped = code == key::escape;
            done = true;
        }
    }
    int taken = p - 1;
    if (!escaped) taken += (p == max_length ? 1 : 0) + (backed ? 1 : 0);
    const std::string text = cells.substr(0, static_cast<std::size_t>(std::min(taken, max_length)));
    value = text_to_int16(text);
    set_cursor(row, col + p - 1 + (past_end ? 1 : 0));
    // A number outside 16 bits is refused, also when its wrap-around came out positive.
    if (!fits_16_bits(text)) return -1;
    return escaped ? 1 : 0;
}
