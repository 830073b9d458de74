#!/bin/bash
# Math Functions from the main menu: the quadratic solver's roots, one
# coefficient edited and the roots recomputed, Exit, and back to the main
# menu by Escape.
. "$(dirname "$0")/lib.sh"

math_menu_complete() {
    local E2E_FROZEN
    freeze_screen
    row_has 6 "Math Functions" && text_at 7 8 "Rectangular to Polar (2D)" &&
        text_at 9 8 "Solve Quadratic" && text_at 11 38 "Return to main menu"
}

e2e_start_at_main_menu

step "Math Functions (item 8) shows its menu of ten tools"
keys Down Down Right
wait_until "the highlight on item 8" main_menu_highlight_on 8 1
keys Enter
wait_until "the Math Functions menu" math_menu_complete

step "Solve Quadratic: x² - 3x + 2 has the roots 2 and 1, the minimum at 1.5"
keys Down Down Enter
wait_for_text_at 3 28 "==> QUADRATIC SOLVER <=="
wait_for_text_at 7 20 "Enter A      :"
type_text 1; keys Enter
wait_for_text_at 8 20 "Enter B      :"
type_text -3; keys Enter
wait_for_text_at 9 20 "Enter C      :"
type_text 2; keys Enter
wait_for_text_at 13 20 "Real Solutions."
wait_for_text_at 15 20 "Solution 1     :2.000"
expect_text_at 16 20 "Solution 2     :1.000"
expect_text_at 18 20 "Min at:1.500"
wait_for_text_at 23 14 "Pick Coefficent to edit or exit function."

step "Edit C to 5: the roots become complex"
keys Down Down Enter
wait_until "the old C to be cleared" text_at 9 35 "  "
type_text 5; keys Enter
wait_for_text_at 13 20 "Imaginary Solutions."
expect_text_at 15 20 "1)   1.50 + 1.66i"
expect_text_at 16 20 "2)   1.50 - 1.66i"
expect_text_at 8 35 "-3"

step "Exit in the Pick menu, Escape in the Math Functions menu: the main menu"
wait_for_text_at 23 14 "Pick Coefficent to edit or exit function."
keys Down Enter
wait_until "the Math Functions menu" math_menu_complete
expect_absent "QUADRATIC SOLVER"
expect_absent "Pick Coefficent"
keys Escape
wait_for_main_menu
wait_until "the highlight on item 8" main_menu_highlight_on 8 1
quit_from_main_menu
echo "ok"
