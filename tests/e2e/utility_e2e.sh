#!/bin/bash
# The utility menu from the main menu: Write Registers creates solvari.reg,
# Read Registers lists it, Shell to Dos hands the terminal to $SHELL in its
# normal state and takes it back whole when the shell exits.
. "$(dirname "$0")/lib.sh"

utility_menu_complete() {
    local E2E_FROZEN
    freeze_screen
    screen_has "UTILITY MENU" && text_at 7 26 "Write Registers" &&
        text_at 13 26 "Return to Main Menu" && text_at 14 26 "Change Colors"
}

e2e_start_at_main_menu
modes_in_menu=$(pane_format '#{alternate_on} #{mouse_any_flag} #{mouse_sgr_flag}')

step "Utility is item 11: Down three times and Right"
keys Down Down Down Right Enter
wait_until "the utility menu" utility_menu_complete

step "Write Registers writes the nine registers to solvari.reg"
keys Enter
wait_for_text_at 23 14 "Registers saved to 'solvari.reg'."
expect_file_bytes "$E2E_WORK/solvari.reg" \
    '0.000000e+000  0.000000e+000  0.000000e+000  0.000000e+000  0.000000e+000  0.000000e+000  0.000000e+000  0.000000e+000  0.000000e+000  '

step "Read Registers lists them beside the menu"
keys Down Enter
wait_for_text_at 23 14 "Registers retrieved sucessfully."
expect_text_at 6 5 "#1  0.00e+000"
expect_text_at 14 5 "#9  0.00e+000"
utility_menu_complete || fail "the utility menu should stay up"

step "Shell to Dos starts \$SHELL with the terminal in its normal state"
keys Down Down Down Enter
wait_for "-- Type EXIT to return to Solvarium --"
wait_for "e2e-sh\$ "
expect_equal "modes in the shell: alternate screen, mouse reporting" \
    "$(pane_format '#{alternate_on} #{mouse_any_flag}')" "0 0"
type_text 'stty -g >shell.stty; echo "answer=$((6*7))"'; keys Enter
wait_for "answer=42"
expect_settings_as_before "$E2E_WORK/shell.stty" "in the shell"

step "exit brings back the whole screen with the utility menu"
type_text exit; keys Enter
wait_until "the utility menu" utility_menu_complete
wait_for "MESSAGES >>"
expect_absent "e2e-sh\$"
expect_absent "answer=42"
expect_absent "-- Type EXIT"
expect_frame_corners
expect_equal "modes after the shell" "$(pane_format '#{alternate_on} #{mouse_any_flag} #{mouse_sgr_flag}')" "$modes_in_menu"

step "Return to Main Menu (item 7) gives the whole main menu"
keys Down Down Enter
wait_for_main_menu
expect_absent "UTILITY MENU"
quit_from_main_menu
echo "ok"
