#!/bin/bash
# The ways out besides the quit question, and resizing: SIGTERM and Ctrl+C
# give the terminal back as it was; a pane smaller than 80x25 shows the
# enlarge message, and 80x25 again repaints the main menu.
. "$(dirname "$0")/lib.sh"

terminal_given_back() {  # what ended the program
    expect_screen_modes_off "after $1"
    expect_settings_as_before "$E2E_CTL/stty.after" "after $1"
}

restart() {
    e2e_tmux kill-server >/dev/null 2>&1
    e2e_start_at_main_menu "$@"
}

step "SIGTERM at the main menu ends the program with the terminal restored"
e2e_start_at_main_menu
alternate=$(pane_format '#{alternate_on}')
kill -TERM "$(program_pid)"
expect_exit 143 SIGTERM
terminal_given_back SIGTERM
if [ "$alternate" = 1 ]; then
    expect_absent " SOLVa ∙MAIN MENU∙ RIUm "
fi

step "SIGHUP as well"
restart
kill -HUP "$(program_pid)"
expect_exit 129 SIGHUP
terminal_given_back SIGHUP

step "Ctrl+C ends the program at once with the terminal restored"
restart
keys C-c
expect_exit 130 Ctrl+C
terminal_given_back Ctrl+C

step "Ctrl+Z gives the terminal back to the shell; fg brings the whole menu back, whatever keys came meanwhile"
restart
modes_in_menu=$(pane_format '#{alternate_on} #{mouse_any_flag} #{mouse_sgr_flag}')
keys C-z
wait_stopped
wait_for "$E2E_STOPPED"
expect_screen_modes_off "while stopped"
expect_settings_as_before "$E2E_CTL/stty.stopped" "while stopped"
# Keys typed as the program comes back find the terminal still cooked for a
# moment: their signals, waiting here, must not end it when it resumes.
kill -QUIT "$(program_pid)"
kill -INT "$(program_pid)"
resume_program
wait_for_main_menu
expect_equal "modes after fg" "$(pane_format '#{alternate_on} #{mouse_any_flag} #{mouse_sgr_flag}')" "$modes_in_menu"
expect_frame_corners
keys Down
wait_until "the highlight on item 4" main_menu_highlight_on 4 1
quit_from_main_menu

step "a pane of 70x20 asks for at least 80x25; 80x25 repaints the menu"
restart
e2e_tmux resize-window -t e2e -x 70 -y 20 || fail "tmux resize-window"
wait_for "at least 80x25 - please enlarge"
expect_absent " SOLVa ∙MAIN MENU∙ RIUm "
keys Down
e2e_tmux resize-window -t e2e -x 80 -y 25 || fail "tmux resize-window"
wait_for_main_menu
expect_frame_corners

step "a larger pane shows the screen at its top-left corner"
e2e_tmux resize-window -t e2e -x 100 -y 30 || fail "tmux resize-window"
wait_for_main_menu
expect_frame_corners
e2e_tmux resize-window -t e2e -x 80 -y 25 || fail "tmux resize-window"
wait_for_main_menu
quit_from_main_menu
echo "ok"
