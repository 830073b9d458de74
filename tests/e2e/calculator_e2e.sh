#!/bin/bash
# The calculator from the main menu: numbers and the arithmetic keys, a
# function key, Alt keys sent as Escape-prefixed bytes, a Ctrl key, the
# register pick, and Escape back to the main menu; then, in a locale that is
# not UTF-8, plain characters on the screen and Alt as an 8-bit meta key.
. "$(dirname "$0")/lib.sh"

x_reads() { wait_for_text_at 19 56 "$1"; }
last_operation_is() { [ "$(screen_at 23 14 20 | sed 's/ *$//')" = "$1" ]; }
last_operation() { wait_until "\"$1\" as the last operation" last_operation_is "$1"; }

e2e_start_at_main_menu

step "SV Calculator is item 13: four Downs and Enter"
keys Down Down Down Down Enter
wait_for "WORKING STACK"
expect_row 1 "SV CALCULATOR"
expect_row 3 " * Command List * "
expect_text_at 23 2 "Last Oper  >"

step "3 Enter 4 Enter + gives 7"
type_text 3; keys Enter
type_text 4; keys Enter
type_text +
x_reads "7.000000e+000"
last_operation "+"
expect_text_at 18 56 "0.000000e+000"
expect_text_at 15 56 "0.000000e+000"

step "F1 squares X"
keys F1
x_reads "4.900000e+001"
last_operation "^2"

step "Alt+E (Escape, e) multiplies by 1000, Ctrl+E divides by 1000"
send_bytes 1b 65
x_reads "4.900000e+004"
last_operation "*10^3"
keys C-e
x_reads "4.900000e+001"
last_operation "10^3"

step "F2 takes the root; Alt+S stores X in the register picked with 2"
keys F2
x_reads "7.000000e+000"
send_bytes 1b 73
wait_for "Reg 9 "
type_text 2
wait_gone "Reg 9 "
wait_for_text_at 5 61 "7.000e+000"
expect_text_at 5 54 "#2 = "
expect_text_at 4 61 "0.000e+000"

step "Escape returns to the main menu, on item 13"
keys Escape
wait_for_main_menu
wait_until "the highlight on item 13" main_menu_highlight_on 13 1
expect_equal "item 1 and item 2 colours" "$(main_menu_item_sgr 1)" "$(main_menu_item_sgr 2)"

quit_from_main_menu

step "without a UTF-8 locale: plain line drawing, and Alt+E as an 8-bit meta key"
e2e_tmux kill-server >/dev/null 2>&1
e2e_start LANG=C LC_ALL=C
wait_for "'FON' files not found - default to text mode - press enter."
keys Enter
wait_for_text_at 14 28 "Exit Program"
expect_row 7 "MAIN MENU"
if e2e_screen | LC_ALL=C grep -q '[^ -~]'; then fail "only ASCII should be on the screen"; fi
keys Down Down Down Down Enter
wait_for "WORKING STACK"
type_text 2; keys Enter
x_reads "2.000000e+000"
send_bytes e5
x_reads "2.000000e+003"
last_operation "*10^3"
keys Escape
wait_for_text_at 14 28 "Exit Program"
quit_from_main_menu
echo "ok"
