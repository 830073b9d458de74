#!/bin/bash
# The conversion utility from the main menu: 72 km/hr is 20 m/s, a typed
# number stored with SAVE TO REG, a register's value converted by entering 0,
# and the calculator opened from the utility gives back the whole screen.
. "$(dirname "$0")/lib.sh"

utility_screen_complete() {
    local E2E_FROZEN
    freeze_screen
    row_has 0 " π  CONVERSION UTILITY III  π " && screen_has " = SELECT = " &&
        text_at 2 3 "Velocity mi/hr" && text_at 5 3 "Velocity km/hr" &&
        text_at 17 19 "Goto Main Menu" && screen_has "REGISTERS" &&
        row_has 24 " Solvarium (tm) "
}

e2e_start_at_main_menu

step "Conversion Utility is item 4"
keys Down Enter
wait_until "the whole conversion utility" utility_screen_complete

step "Velocity km/hr, 72: the speed table"
keys Down Down Down Enter
wait_for_text_at 22 5 "Enter Km/Hr :"
expect_text_at 21 5 "▀ Convert Kilometers/Hour ▀"
type_text 72; keys Enter
wait_for_text_at 15 55 " 20.000 m/s"
expect_text_at 13 55 " 72.000 km/hr"
expect_text_at 14 55 " 0.020 km/s"
expect_text_at 16 55 " 2.000e+003 cm/s"
expect_text_at 20 55 " 44.741 mi/hr"
expect_text_at 21 55 " 0.746 mi/min"

step "SAVE TO REG (item 45) stores 12.5 in register 3; the results stay"
keys -N 11 Down
keys Right Right Enter
wait_for_text_at 23 50 "Enter number :"
type_text 12.5; keys Enter
wait_for "Reg 9 "
type_text 3
wait_for_text_at 4 62 "1.250e+001"
expect_text_at 4 55 "#3 = "
expect_text_at 15 55 " 20.000 m/s"

step "0 at the km/hr prompt converts register 3"
keys -N 11 Up
keys Left Left Enter
wait_for_text_at 22 5 "Enter Km/Hr :"
type_text 0; keys Enter
wait_for_text_at 23 56 "Zero Gets Register"
wait_for "Reg 9 "
type_text 3
wait_for_text_at 15 55 " 3.472 m/s"
expect_text_at 13 55 " 12.500 km/hr"
expect_text_at 22 18 "1.25e+001"
expect_absent "Zero Gets Register"

step "SV Calculator (item 46) and back to the whole utility screen"
keys -N 12 Down
keys Enter
wait_for "WORKING STACK"
keys Escape
wait_gone "WORKING STACK"
wait_until "the whole conversion utility" utility_screen_complete
expect_text_at 4 62 "1.250e+001"

step "Escape leaves for the main menu"
keys Escape
wait_for_main_menu
quit_from_main_menu
echo "ok"
