#!/bin/bash
# The graphics title screen in a terminal without sixels (tmux at 80x25):
# drawn in quadrant block cells, its motto changing colour, left for the
# main menu by a key; "Credits" shows it again. Font files in the working
# directory serve as well as the system's.
. "$(dirname "$0")/lib.sh"

quadrants='▘▝▖▗▚▞▙▛▜▟'
colour_of() { sgr_at "$1" "$2" | sed 's/ bg=.*//'; }

# The frame's sides (columns 0 and 79) in light green.
frame_shown() {
    local E2E_FROZEN
    freeze_screen
    text_at 12 0 "▌" && text_at 12 79 "▌" && [ "$(colour_of 12 0)" = "fg=c10" ]
}
# And the name's first letter in yellow (ANSI bright yellow is c11).
title_complete() { frame_shown && [ "$(colour_of 7 5)" = "fg=c11" ]; }

motto_colour() { colour_of 18 12; }
motto_changed() { [ "$(motto_colour)" != "$1" ]; }

no_picture_left() { ! e2e_screen | grep -q "[$quadrants]"; }

step "with Debian's Hershey fonts the title screen comes in block cells"
[ -f /usr/share/hershey-fonts/timesr.jhf ] || fail "hershey-fonts-data is not installed"
e2e_start "$E2E_SYSTEM_FONTS"
wait_until "the title screen" title_complete
expect_absent "'FON' files not found"

step "its small texts read as characters at their places"
expect_text_at 7 46 "(tm)"
expect_text_at 11 31 "≡ Version 5.0 ≡"
expect_text_at 14 19 "Written by Solvarium Software Co."
expect_text_at 18 11 "The worlds that exist go far beyond"
expect_text_at 20 14 "our limited perceptions of reality."

step "a larger window shows it in the top-left 80x25 cells alone"
nothing_beyond_80x25() {
    local E2E_FROZEN line outside n=0
    freeze_screen
    while IFS= read -r line; do
        n=$((n + 1))
        outside=${line:80}
        [ "$n" -gt 25 ] && outside=$line
        [ -n "${outside// /}" ] && return 1
    done <<<"$E2E_FROZEN"
    return 0
}
e2e_tmux resize-window -t e2e -x 132 -y 43
wait_until "the title screen" title_complete
nothing_beyond_80x25 || fail "the picture reaches beyond 80x25: $(e2e_screen)"
e2e_tmux resize-window -t e2e -x 80 -y 25
wait_until "the title screen" title_complete

step "the motto changes colour by itself"
wait_until "the motto to be drawn" motto_changed "fg=default"
first=$(motto_colour)
wait_until "the motto's next colour" motto_changed "$first"

step "a mouse click alone leaves it up; a key goes on to the main menu"
click_cell 12 40
title_complete || fail "a click ended the title screen"
keys x
wait_for_main_menu
no_picture_left || fail "block cells of the title screen are left"
expect_frame_corners

step "Utility, Credits shows the title screen again; a key gives the main frame"
keys Down Down Down Right Enter
wait_for "UTILITY MENU"
keys Down Down Down Enter
wait_until "the title screen" title_complete
keys F1
wait_for "UTILITY MENU"
no_picture_left || fail "block cells of the title screen are left"
expect_frame_corners
keys Escape
wait_for_main_menu
quit_from_main_menu

step "a Times Roman file in the working directory is enough"
e2e_tmux kill-server >/dev/null 2>&1
cp /usr/share/hershey-fonts/timesr.jhf "$E2E_WORK/TMSRB.FON"
e2e_start
wait_until "the title screen" frame_shown
keys Enter
wait_for_main_menu
quit_from_main_menu
echo "ok"
