#include "companions/molekit/table_screen.h"

#include <string>

#include "common/number_format.h"
#include "common/program_values.h"
#include "companions/base/companion_input.h"
#include "companions/molekit/elements.h"
#include "companions/molekit/molekit_frame.h"
#include "companions/molekit/table_layout.h"
#include "winkit/input.h"
#include "winkit/screen.h"

namespace {

constexpr int kGroupRow = 3, kFirstRow = 4, kFBlockGap = 1;  // a blank row before the f-block rows
constexpr int kFirstCol = 4, kCellWidth = 4;
constexpr int kInfoRow = 15;

struct BlockColour {
    char block;
    int attr;
    std::string_view name;
};
constexpr BlockColour kBlocks[] = {{'s', 11, "s-block"}, {'p', 10, "p-block"}, {'d', 14, "d-block"}, {'f', 13, "f-block"}};

int block_attr(char block) {
    for (const BlockColour& b : kBlocks)
        if (b.block == block) return b.attr;
    return 7;
}

// Table rows 0 to 6 fall on screen rows 4 to 10 and the two f-block rows on 12 and 13, leaving row
// 11 blank.
int screen_row(int table_row) { return kFirstRow + table_row + (table_row >= 7 ? kFBlockGap : 0); }
int screen_col(int column) { return kFirstCol + column * kCellWidth; }

// The table starts at index 0 with hydrogen, so the number must be 1 to 118.
const Element& element(int number) { return elements()[static_cast<std::size_t>(number - 1)]; }

void draw_cell(int number, bool chosen) {
    const TablePlace p = place_of(number);
    const int attr = chosen ? colours().selected_text : block_attr(block_of(number));
    std::string text = " " + std::string(element(number).symbol);
    // Pads to three characters, so one-letter and two-letter symbols get a highlight of equal
    // width. The fourth column of the cell stays free between neighbours.
    text.resize(kCellWidth - 1, ' ');
    put_text(screen_row(p.row), screen_col(p.column), attr, text);
}

void draw_table() {
    // Moved one column to the right, because a symbol also starts one column into its cell.
    for (int g = 1; g <= kTableColumns; ++g)
        put_text(kGroupRow, screen_col(g - 1) + 1, colours().menu_box, std::to_string(g));
    for (int period = 1; period <= 7; ++period)
        put_text(screen_row(period - 1), 1, colours().menu_box, std::to_string(period));
    // The lanthanoids and the actinoids stand in group 3 of periods 6 and 7.
    put_text(screen_row(5), screen_col(2) + 1, block_attr('f'), "*");
    put_text(screen_row(6), screen_col(2) + 1, block_attr('f'), "**");
    // These marks sit in column 1 of the f-block rows, just left of lanthanum and actinium. No
    // element has that place, so the cells drawn next do not cover them.
    put_text(screen_row(7), screen_col(1) + 1, block_attr('f'), "*");
    put_text(screen_row(8), screen_col(1) + 1, block_attr('f'), "**");
    for (int z = 1; z <= 118; ++z) draw_cell(z, false);
    int col = 18;
    for (const BlockColour& b : kBlocks) {
        put_text(21, col, b.attr, b.name);
        col += 12;
    }
}

void describe(int number) {
    const Element& e = element(number);
    clear_region(kInfoRow, 1, 19, 78);
    put_text(kInfoRow, 6, 15, c_format("%d   %s   %s", e.number, std::string(e.symbol).c_str(), std::string(e.name).c_str()));
    if (has_standard_weight(e))
        put_text(kInfoRow + 1, 6, colours().menu_text, "Standard atomic weight : " + std::string(e.weight));
    else
        put_text(kInfoRow + 1, 6, colours().menu_text,
                 "No standard atomic weight; longest-lived isotope's mass number : " + std::string(e.weight));
    const std::optional<int> group = group_of(number);
    const std::string where = "Period " + std::to_string(period_of(number)) +
                              (group ? ", group " + std::to_string(*group)
                                     : period_of(number) == 6 ? ", a lanthanoid" : ", an actinoid") +
                              ", " + std::string(1, block_of(number)) + "-block";
    put_text(kInfoRow + 2, 6, colours().menu_text, where);
    put_text(kInfoRow + 3, 6, colours().menu_box,
             "A mole of its atoms has a mass of " + std::string(has_standard_weight(e) ? "" : "about ") +
                 c_format("%.5g", atomic_weight(e)) + " g.");
}

// The element under a screen cell, if any.
std::optional<int> element_under(int row, int col) {
    // Needed before the division, which rounds toward zero: a click in column 1 would give -3 / 4
    // = 0 and count as the first group.
    if (col < kFirstCol) return std::nullopt;
    const int column = (col - kFirstCol) / kCellWidth;
    // A row that matches no table row, such as the blank one above the f-block, gives no element.
    // Columns past the eighteenth are turned away by element_at.
    for (int table_row = 0; table_row < kTableRows; ++table_row)
        if (screen_row(table_row) == row) return element_at({table_row, column});
    return std::nullopt;
}

bool is_letter(int code) { return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z'); }

}  // namespace

void run_table_screen(PlotCells) {
    draw_molekit_frame("←→↑↓ Move   Click or type a symbol to jump   Esc Back");
    set_cursor_visible(false);
    draw_table();
    int chosen = 1;
    std::string typed;  // a symbol being typed: a capital letter, then maybe a small one
    // The highlight is drawn at the top of the loop, so the first element gets it before any key
    // is pressed.
    for (;;) {
        draw_cell(chosen, true);
        describe(chosen);
        const CompanionEvent e = next_event();
        int next = chosen;
        if (e.kind == EventKind::key && e.code == key::escape) break;
        if (e.kind == EventKind::extended) next = move_in_table(chosen, e.code);
        // A click on a gap or outside the table keeps the present element.
        if (e.kind == EventKind::click) next = element_under(e.row, e.col).value_or(chosen);
        if (e.kind == EventKind::key && is_letter(e.code)) {
            // This comparison is enough because is_letter has already passed, and capitals come
            // before small letters in ASCII.
            const bool capital = e.code <= 'Z';
            // A capital starts a new symbol and a small letter extends it. Typing "He" goes to
            // hydrogen at the H and on to helium at the e; a text that matches no symbol leaves
            // the choice alone.
            typed = capital ? std::string(1, static_cast<char>(e.code)) : typed + static_cast<char>(e.code);
            if (const Element* found = find_element(typed)) next = found->number;
        }
        if (next != chosen) {
            // Gives the old cell its block colour back, which has to happen while chosen still
            // holds the old number.
            draw_cell(chosen, false);
            chosen = next;
        }
    }
    set_cursor_visible(true);
}
