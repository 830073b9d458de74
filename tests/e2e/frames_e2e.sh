#!/bin/bash
# Long values in fields near the frame's right side: the frame stays whole on
# every screen (every wait of these scripts checks it), here on the entry row
# of Rotational Inertia, whose last field stands far to the right.
. "$(dirname "$0")/lib.sh"

e2e_start_at_main_menu

step "Rotational Inertia: a mass, then a hoop of a twelve-character radius"
click_item "Physics - Level 2"
wait_for "> PHYSICS - LEVEL 2 <"
click_item "Rotational Inertia"
wait_for "Rotational Inertia Menu"
click_item "Change mass of object"
wait_for "Enter mass of object (kg) :"
type_text 2; keys Enter
wait_for "> MASS <"
click_item "Hoop - center axis"
wait_for "Enter outside radius (m)"
type_text 123456789012; keys Enter
# I = m·r² = 2 x 123456789012² = 3.048e+022 kg·m²
wait_for "3.048e+022"
expect_text_at 21 79 "║"

step "back to the main menu, and quit"
keys Escape
wait_for "> PHYSICS - LEVEL 2 <"
keys Escape
wait_for_main_menu
quit_from_main_menu
echo "ok"
