#!/bin/bash
# The main menu in a real terminal: the whole screen, the highlight and its
# colours, arrow keys and a mouse click, the quit question, the exit screen,
# the exit code, the terminal modes given back and the configuration file.
. "$(dirname "$0")/lib.sh"

highlighted() {  # item number k: its first cell has the highlight's colours
    [ "$(main_menu_item_sgr "$1")" = "$bar" ]
}

step "start-up notice, then the whole main menu"
e2e_start_at_main_menu
expect_text_at 1 11 "≡ Solvarium V5.0 ≡"
expect_frame_corners
expect_text_at 4 4 "$(date +%-m-%-d-%Y)"
if [ ${#E2E_WORK} -le 42 ]; then
    expect_text_at 19 34 "$E2E_WORK"
else
    expect_text_at 19 34 "Path to long to display"
fi
expect_equal "terminal uses the mouse" "$(pane_format '#{mouse_sgr_flag}')" 1

step "the highlight has colours of its own"
bar=$(main_menu_item_sgr 1)
plain=$(main_menu_item_sgr 2)
[ "$bar" != "$plain" ] || fail "item 1 (highlighted) and item 2 show the same colours: $bar"
case "$bar" in *"bg=default"*) fail "the highlight has no background colour: $bar" ;; esac
expect_equal "item 3 colours" "$(main_menu_item_sgr 3)" "$plain"
# The status captions are black on the PC's brown; on 256 colours its
# nearest xterm colour is 130, where a theme's yellow would be 3.
expect_equal "colours of the DATE caption" "$(sgr_at 3 6)" "fg=c0 bg=c130 attrs=-"

step "Down moves the highlight from item 1 to item 4"
keys Down
wait_until "the highlight on item 4" highlighted 4
expect_equal "item 1 colours after Down" "$(main_menu_item_sgr 1)" "$plain"

step "a click on Chemistry opens its topic menu; after Escape the main menu comes back on it"
click_cell "$(main_menu_item_row 3)" "$(main_menu_item_col 3)"
wait_for "> CHEMISTRY <"
wait_for "Select Formula Option"
keys Escape
wait_until "the highlight on item 3" highlighted 3
wait_for_main_menu
expect_equal "item 4 colours after the click" "$(main_menu_item_sgr 4)" "$plain"

step "Escape asks the quit question; n goes back with item 1 highlighted"
keys Escape
wait_for "Do you really want to quit ?"
expect_text_at 10 25 "Do you really want to quit ?"
keys n
wait_gone "Do you really want to quit ?"
wait_for_main_menu
wait_until "the highlight on item 1" highlighted 1

step "Escape and y end the program with the exit line and code 0"
keys Escape
wait_for "Do you really want to quit ?"
keys y
expect_exit 0
expect_equal "row 0" "$(row 0 | sed 's/ *$//')" "Exit from ≡ SOLVARIUM (tm) ≡"
for r in 1 2 3 4 5 6; do
    [ -z "$(row "$r" | tr -d ' ')" ] || fail "row $r should be empty after the exit"
done
expect_text_at 7 0 "$E2E_PROMPT"
for r in $(seq 8 24); do
    [ -z "$(row "$r" | tr -d ' ')" ] || fail "row $r should be empty after the exit"
done

step "the terminal is as it was before"
expect_screen_modes_off "after the exit"
expect_settings_as_before "$E2E_CTL/stty.after" "after the exit"

step "zelpro.cfg holds the default colours"
expect_file_bytes "$E2E_WORK/zelpro.cfg" '1 14 48 3 12 132 10 \n'
echo "ok"
