#!/bin/bash
# A companion program that leaves the terminal in a strange state (raw mode,
# the normal screen, colours, other character sets in both slots and shifted
# out to the second, reverse video, a scroll region with origin mode, insert
# mode, more mouse modes): the main menu comes back whole, keys and the mouse
# work, the shell after it starts on a clear screen under its greeting, and
# the user's terminal settings come back at the end.
. "$(dirname "$0")/lib.sh"

cat >"$E2E_WORK/formlist.exe" <<'EOF'
#!/bin/sh
stty raw -echo
printf '\033[?1049l\033[44;33m\033(0\033)0\016\033[?5h\033[5;10r\033[?6h\033[4h\033[?1003h\033[?1005h\033[2J'
printf '\033[12;30HCOMPANION SCREEN'
echo ran >companion.ran
EOF
chmod +x "$E2E_WORK/formlist.exe"

e2e_start_at_main_menu
modes_in_menu=$(pane_format '#{alternate_on} #{mouse_any_flag} #{mouse_sgr_flag}')

step "Formula-Constant List (item 5) starts formlist.exe from the working directory"
keys Down Right Enter
wait_until "the companion to have run" test -s "$E2E_WORK/companion.ran"

step "the main menu comes back whole, on item 5"
wait_for_main_menu
wait_until "the highlight on item 5" main_menu_highlight_on 5 1
expect_absent "COMPANION SCREEN"
expect_frame_corners
expect_text_at 1 11 "≡ Solvarium V5.0 ≡"
# tmux marks the cells it draws from the line-drawing set with Shift Out.
e2e_tmux capture-pane -p -e -t e2e | grep -q $'\016' && fail "cells of the main menu are drawn as line drawing"
expect_equal "modes after the companion" \
    "$(pane_format '#{alternate_on} #{mouse_any_flag} #{mouse_sgr_flag}')" "$modes_in_menu"

step "keys work: Down moves the highlight to item 8"
keys Down
wait_until "the highlight on item 8" main_menu_highlight_on 8 1

step "the shell after it starts on a clear screen under its two greeting lines, in their colours"
keys Down Enter  # from item 8 to Utility, item 11
wait_for "UTILITY MENU"
keys Down Down Down Down Enter  # Shell to Dos, item 5
wait_for "e2e-sh\$ "
expect_text_at 0 0 "-- Type EXIT to return to Solvarium --"
expect_text_at 1 0 "Return to same directory before EXITing DOS."
expect_text_at 2 0 "e2e-sh\$ "
expect_absent "COMPANION SCREEN"
for row in 0 1; do
    case $(sgr_at "$row" 0) in
        "fg=default bg=default attrs=-") fail "greeting row $row is plain grey: $(sgr_at "$row" 0)" ;;
    esac
done
type_text exit; keys Enter
wait_for "UTILITY MENU"
keys Down Down Enter  # Return to Main Menu
wait_for_main_menu

step "the mouse works: a click on Exit Program asks the quit question"
click_cell "$(main_menu_item_row 20)" "$(main_menu_item_col 20)"
wait_for "Do you really want to quit ?"
keys y
expect_exit 0
expect_settings_as_before "$E2E_CTL/stty.after" "at the end"
echo "ok"
