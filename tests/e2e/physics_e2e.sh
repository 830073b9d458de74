#!/bin/bash
# The typical request, key by key: Physics - Level 1, Newton's second law
# solved for the force with the default acceleration, the result saved to
# register 1 and seen in the panel, back to the main menu; then that register
# recalled as the mass of the momentum solver.
. "$(dirname "$0")/lib.sh"

topic_menu_complete() {
    local E2E_FROZEN
    freeze_screen
    text_at 4 29 "> PHYSICS - LEVEL 1 <" && screen_has "Select Option" &&
        text_at 8 28 "*Newtons Second Law" && screen_has " Return to main menu" &&
        text_at 1 10 "#1 = " && text_at 23 14 "The selections with the '*' have an info screen."
}

e2e_start_at_main_menu

step "Physics - Level 1 (item 1) shows its topic menu under the register panel"
keys Enter
wait_until "the Physics Level 1 topic menu" topic_menu_complete
expect_text_at 1 10 "#1 = 0.000e+000"
expect_text_at 3 50 "#9 = 0.000e+000"

step "*Newtons Second Law, then Force in the variable menu"
click_item "*Newtons Second Law"
wait_for_text_at 5 10 "Newtons Second Law -> F = ma"
wait_for "Variable to Solve"
expect_text_at 6 10 "Force = Mass times Acceleration"
keys Enter
wait_for "SOLVE FOR FORCE"
wait_for_text_at 10 10 "Enter Mass    (Kilograms):"

step "mass 2 echoes its unit; an empty acceleration takes -9.8 m/s²"
type_text 2; keys Enter
wait_for_text_at 10 37 "2 kg"
wait_for_text_at 11 10 "Enter acceleration (9.8) :"
keys Enter
wait_for_text_at 11 37 "-9.8 m/s²"
wait_for_text_at 14 10 "Force        : -19.600 Newtons"
wait_for "Save to register"
expect_row 20 "      eXit      "
expect_row 20 "   New values   "

step "Save to register 1: the MESSAGES line and the panel"
type_text s
wait_for_text_at 23 14 "Register Number for save :"
type_text 1; keys Enter
wait_for_text_at 23 14 "Number stored in register #1"
wait_for_text_at 1 10 "#1 = -1.960e+001"
expect_text_at 14 10 "Force        : -19.600 Newtons"

step "eXit returns to the topic menu, Return to main menu to the main menu"
type_text x
wait_gone "Save to register"
wait_until "the Physics Level 1 topic menu" topic_menu_complete
expect_absent "Force        :"
click_item "Return to main menu"
wait_for_main_menu

step "register 1 recalled as the velocity of Momentum"
keys Enter
wait_until "the Physics Level 1 topic menu" topic_menu_complete
expect_text_at 1 10 "#1 = -1.960e+001"
click_item "*Momentum"
wait_for_text_at 5 10 "Simple Momentum   --> P = mv"
keys Enter
wait_for_text_at 10 10 "Enter Mass    (Kilograms) :"
type_text 2; keys Enter
wait_for_text_at 11 10 "Enter velocity      (m/s) :"
keys Enter
wait_for_text_at 23 14 "Enter Register number to retrieve :"
type_text 1; keys Enter
wait_for_text_at 11 37 " -19.600 m/s"
wait_for_text_at 14 10 "Momentum         : -39.200 Kg · m/s"

step "eXit, Escape at the topic menu (on Momentum now) back to the main menu, and quit"
type_text x
wait_until "the Physics Level 1 topic menu" topic_menu_complete
keys Escape
wait_for_main_menu
quit_from_main_menu
echo "ok"
