/*
 * Paints the calculator's screen and repaints parts of it. The full draw clears everything, lays
 * down frame and titles, then calls the same functions that later refresh the register and stack
 * boxes alone. Numbers are read from program().calculator at each call, so a changed stack shows
 * only after draw_stack_values runs again.
 */
#include "calculator/calculator_screen.h"

#include "common/program_values.h"
#include "registers/register_dialogues.h"
#include "registers/display_rule.h"
#include "winkit/screen.h"

namespace {
constexpr int kRedOnGrey = 116;
constexpr int kBlackOnGrey = 112;
constexpr int kSolid = 5;
}  // namespace

void draw_calculator_screen() {
    clear_screen();
    const int frame = colours().menu_text;
    draw_box(1, 1, frame, 22, 77, kSolid);
    draw_box(22, 1, frame, 1, 77, kSolid);
    draw_box(1, 1, frame, 0, 77, kSolid);
    put_text(1, 4, kRedOnGrey, "Ver 1.01");
    put_text(1, 70, kRedOnGrey, "Ver 1.02");
    put_text_centred(1, kBlackOnGrey, "SV CALCULATOR");
    put_text(22, 56, kRedOnGrey, "Solvarium (tm)");
    draw_calculator_registers();
    draw_working_stack_box();
    put_text(23, 2, colours().section_title, "Last Oper  >");
    put_text(23, 14, colours().menu_box, "None");
    draw_command_list();
}

void draw_calculator_registers() { draw_register_column(4, 52); }

void draw_working_stack_box() {
    clear_region(14, 52, 21, 77);
    draw_box(14, 52, colours().menu_text, 6, 25, kSolid);
    put_text(14, 59, kRedOnGrey, "WORKING STACK");
    draw_stack_values();
}

void draw_stack_values() {
    // Row 20 is the entry line, so a number still standing there disappears together with the old
    // values.
    clear_region(15, 53, 20, 76);
    const CalculatorStack& stack = program().calculator;
    // Level k goes to row 20 - k: X lands on row 19, just above the entry line, and level 5 on row
    // 15.
    for (int k = 1; k <= 5; ++k)
        put_text(20 - k, 56, colours().menu_box,
                 display_number(stack.level[static_cast<std::size_t>(k - 1)], stack.display_mode, "%e"));
}

void clear_entry_line() { clear_region(kEntryRow, 53, kEntryRow, 76); }
