#!/bin/bash
# The companion programs built beside Solvarium, started from its main menu
# in a real terminal: each shows its main screen and a worked case, ends by
# its way out, and the main menu comes back whole. The screen saver ends on
# a key or a mouse movement, and the key never reaches the menu. The
# registers go to Ohmwise and come back: a force saved in Solvarium shows in
# Ohmwise's panel, a resistance saved in Ohmwise in Solvarium's.
. "$(dirname "$0")/lib.sh"

built=$(dirname "$E2E_BIN")
for name in formlist ohmwise curvex molekit spinlab drifter; do
    [ -x "$built/$name.exe" ] || fail "$name.exe is not built beside solvarium in $built"
done

# start_item K: a click on main-menu item K.
start_item() { click_cell "$(main_menu_item_row "$1")" "$(main_menu_item_col "$1")"; }
back_at_main_menu_on() {
    wait_for_main_menu
    wait_until "the highlight on item $1" main_menu_highlight_on "$1" $(($1 == 1 ? 2 : 1))
    expect_frame_corners
}

# Not on PATH, and the working folder is another: they are found beside the binary.
e2e_start_at_main_menu

step "Formula-Constant List starts formlist.exe: a search narrows the list, the wheel scrolls it"
start_item 5
wait_for "≡ Formula · Constant List ≡"
# The list stands right of the topic index, which is as wide as "ELECTROSTATICS/DYNAMICS".
wait_for_text_at 6 28 "Newtons Second Law"
send_raw $'\e''[<65;40;10M'
wait_until "the wheel to scroll the list" screen_lacks "Newtons Second Law"
type_text hooke
wait_for_text_at 6 28 "Hooke's Law"
wait_for "1 of "
expect_absent "Momentum"
keys Escape
wait_for_text_at 6 28 "Newtons Second Law"
keys Escape
back_at_main_menu_on 5

step "a force saved to register 1 in Physics - Level 1"
start_item 1
wait_for "> PHYSICS - LEVEL 1 <"
keys Enter
wait_for "Variable to Solve"
keys Enter
wait_for_text_at 10 10 "Enter Mass    (Kilograms):"
type_text 2; keys Enter
wait_for_text_at 11 10 "Enter acceleration (9.8) :"
keys Enter
wait_for_text_at 14 10 "Force        : -19.600 Newtons"
type_text s1; keys Enter
wait_for_text_at 1 10 "#1 = -1.960e+001"
type_text x
wait_gone "Save to register"
keys Escape
back_at_main_menu_on 1

step "Ohmwise starts ohmwise.exe with Solvarium's registers; two resistors in parallel (one typed 0k4) saved to register 2"
start_item 7
wait_for "> OHMWISE - ELECTRONICS <"
wait_for "Registers 1 to 9 taken from Solvarium (svpasreg.dat)."
expect_text_at 1 10 "#1 = -1.960e+001"
keys Down Down Right Enter
wait_for "Resistors in Parallel -> 1/Rp"
type_text 100; keys Enter
type_text 0k4; keys Enter
wait_for "(Enter 0 when every resistor is in)"
type_text 0; keys Enter
wait_for_text_at 18 10 "Parallel resistance Rp : 80.00 Ω"
type_text s2; keys Enter
wait_for_text_at 1 30 "#2 = 8.000e+001"
type_text x
wait_gone "Save to register"
keys Escape
back_at_main_menu_on 7

step "back in Solvarium, register 2 holds the resistance and register 1 the force"
start_item 1
wait_for "> PHYSICS - LEVEL 1 <"
wait_for_text_at 1 30 "#2 = 8.000e+001"
expect_text_at 1 10 "#1 = -1.960e+001"
keys Escape
back_at_main_menu_on 1

step "Graph JFET Trans. Curve starts curvex.exe: the point at VP/2 reads IDSS/4"
start_item 12
wait_for "N-channel (VP below 0)"
keys Enter
wait_for "Enter IDSS"
type_text 10
keys Enter
type_text -4
keys Enter
wait_for "VGS = -2.000 V    ID = 2.500 mA    gm = 2.500 mS"
keys Escape
wait_for "N-channel (VP below 0)"
keys Escape
back_at_main_menu_on 12

step "MoleKit starts molekit.exe: the molar mass of CuSO4·5H2O"
start_item 14
wait_for "Periodic Table of the Elements"
keys Enter
wait_for "Formula :"
type_text "CuSO4·5H2O"
keys Enter
wait_for "Molar mass : 249.68 g/mol"
keys Escape
wait_for "Periodic Table of the Elements"
keys Escape
back_at_main_menu_on 14

step "Rotational Effects starts spinlab.exe: the figure turns"
start_item 15
wait_for "Conservation of Angular Momentum"
keys Enter
wait_for "L = I·w    = 3.750 kg·m²/s"
picture_changes() {
    local before now
    before=$(e2e_screen | sed -n '5,21p' | cut -c1-48)
    sleep "$E2E_POLL"
    now=$(e2e_screen | sed -n '5,21p' | cut -c1-48)
    [ "$before" != "$now" ]
}
wait_until "the figure to turn" picture_changes
keys Escape
wait_for "Gyroscope Precession"
keys Escape
back_at_main_menu_on 15

step "Drifter starts drifter.exe; Down ends it and does not move the highlight"
start_item 18
wait_for "≈≈≈≈≈"
expect_equal "the screen saver asks for every mouse movement" "$(pane_format '#{mouse_all_flag}')" 1
keys Down
back_at_main_menu_on 18
expect_equal "the menu's own mouse modes" "$(pane_format '#{alternate_on} #{mouse_all_flag} #{mouse_sgr_flag}')" "1 0 1"

step "Drifter again; a movement of the mouse ends it"
keys Enter
wait_for "≈≈≈≈≈"
send_raw $'\e''[<35;30;12M'
back_at_main_menu_on 18

quit_from_main_menu
expect_settings_as_before "$E2E_CTL/stty.after" "at the end"
echo "ok"
