#!/bin/bash
# Optics through the main menu: the critical angle of a ray going from water
# into vacuum, 48.75 degrees, with the material menus and the reference
# notice on the way; then back to the main menu and out.
. "$(dirname "$0")/lib.sh"

optics_menu_complete() {
    local E2E_FROZEN
    freeze_screen
    text_at 4 34 "> OPTICS <" && screen_has "Select" &&
        text_at 8 26 "Total Internal Reflection" && screen_has "Return to main menu" &&
        text_at 1 10 "#1 = " && [ -z "$(screen_at 23 14 65 | tr -d ' ')" ]
}

e2e_start_at_main_menu

step "Optics (item 9) shows its topic menu under the register panel, with no notice"
keys Down Down Right Right Enter
wait_until "the Optics topic menu" optics_menu_complete

step "Total Internal Reflection: its lines, the material menu and the reference notice"
click_item "Total Internal Reflection"
wait_for_text_at 5 5 "Calculate the critical angle for"
wait_for_text_at 5 57 "Material n1"
expect_text_at 9 8 "- ENTER REFRACTIVE INDEXES -"
expect_text_at 11 3 "NOTE: For 589 nm Wavelength (yellow light)."
expect_text_at 23 14 "Indexes: CRC Handbook of Chemistry & Physics; Halliday & Resnick."
expect_text_at 8 52 "Water 20°C"
expect_text_at 19 52 "Diamond"
expect_text_at 20 52 "Enter your own"
[ "$(sgr_at 11 3)" != "$(sgr_at 9 8)" ] || fail "the note should stand in the error colour"

step "Water as n1, then the n2 menu opens on water: up twice to vacuum"
keys Down Down Enter
wait_for_text_at 13 10 "Material n1 :1.330000"
wait_for_text_at 5 57 "Material n2"
keys Up Up Enter
wait_for_text_at 14 10 "Material n2 :1.000000"

step "the critical angle: 0.851 rad, 48.753 degrees, and the repeat question"
wait_for_text_at 19 10 "Degrees : 48.753 deg"
expect_text_at 16 10 "Critical angle"
expect_text_at 18 10 "Radians : 0.851 rads"
wait_for_text_at 23 14 "Press 'y' to do another calc or (n) to return to previous menu."
[ "$(sgr_at 16 10)" != "$(sgr_at 19 10)" ] || fail "the angle's name and its lines differ in colour"

step "n returns to the Optics menu, the MESSAGES line clear again"
type_text n
wait_gone "Critical angle"
wait_until "the Optics topic menu" optics_menu_complete
expect_absent "Material n"

step "Escape back to the main menu, and quit"
keys Escape
wait_for_main_menu
quit_from_main_menu
echo "ok"
