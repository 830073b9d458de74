#!/bin/bash
# Physics - Level 2 from the main menu: the projectile's range at 10 m/s and
# 45 degrees with the default gravity, then the angle changed through
# "Modify Select", back out and quit.
. "$(dirname "$0")/lib.sh"

topic_menu_complete() {
    local E2E_FROZEN
    freeze_screen
    text_at 4 29 "> PHYSICS - LEVEL 2 <" && screen_has "Select Formula Option" &&
        text_at 8 11 "*Kinematics - Eq #1" && screen_has " Return to main menu" &&
        text_at 23 14 "The selections with the '*' have an INFO Screen."
}

e2e_start_at_main_menu

step "Physics - Level 2 (item 2) shows its topic menu in two columns"
keys Right Enter
wait_until "the Physics Level 2 topic menu" topic_menu_complete

step "*Projectile Motion: velocity 10, the default gravity, 45 degrees"
click_item "*Projectile Motion"
wait_for_text_at 5 15 "* Projectile Motion in a vacuum *"
wait_for_text_at 23 14 "Press F1 for information on Projectile Motion."
wait_for_text_at 9 10 "Enter Initial Velocity (m/s) :"
type_text 10; keys Enter
wait_for_text_at 9 41 "10 m/s"
wait_for_text_at 10 10 "Enter Gravity (ret=9.8 m/s²) :"
keys Enter
wait_for_text_at 10 41 "9.8 m/s²"
wait_for_text_at 11 10 "Enter Launch Angle (degrees) :"
type_text 45; keys Enter
wait_for_text_at 14 10 "X Displacement     : 10.204 meters"
wait_for "Modify Select"
expect_text_at 13 57 "Initial Velocity"

step "Modify Select, Launch Angle: 30 degrees gives 8.837 m"
keys Down Down Enter
wait_gone "Modify Select"
type_text 30; keys Enter
wait_for_text_at 14 10 "X Displacement     : 8.837 meters "
wait_for "Modify Select"
expect_text_at 11 41 "30 degrees"
expect_text_at 9 41 "10 m/s"

step "Exit of Modify Select, Return to main menu, and quit"
keys Down Enter
wait_until "the Physics Level 2 topic menu" topic_menu_complete
expect_absent "Projectile Motion in a vacuum"
click_item "Return to main menu"
wait_for_main_menu
quit_from_main_menu
echo "ok"
