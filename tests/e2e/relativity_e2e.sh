#!/bin/bash
# Relativity from the main menu, key by key: the momentum at 0.6c saved to
# register 2; the relativistic mass, whose velocity field refuses a speed
# above light's and then takes a register; Escape back to the main menu.
. "$(dirname "$0")/lib.sh"

topic_menu_complete() {
    local E2E_FROZEN
    freeze_screen
    text_at 4 32 "> RELATIVITY <" && screen_has "Select Function" &&
        text_at 7 19 "Kinetic Energy" && screen_has "Return to main menu"
}

e2e_start_at_main_menu

step "Relativity (item 10): three Downs and Enter"
keys Down Down Down Enter
wait_until "the Relativity topic menu" topic_menu_complete
expect_text_at 1 10 "#1 = 0.000e+000"

step "Momentum at 0.6c of 1 kg"
click_item "Momentum"
wait_for_text_at 6 10 "This function calculates momentum at speeds"
wait_for_text_at 9 10 "Enter Velocity   (m/s) :"
type_text 179875474.8; keys Enter
wait_for_text_at 9 35 "179875474.8 m/s"
wait_for_text_at 10 10 "Enter Mass       (kg)  :"
type_text 1; keys Enter
wait_for_text_at 14 10 "Momentum is  2.248e+008 kg ∙ m/s"
wait_for "Save to register"

step "Save to register 2, eXit to the topic menu"
type_text s
wait_for_text_at 23 14 "Register Number for save :"
type_text 2; keys Enter
wait_for_text_at 1 30 "#2 = 2.248e+008"
type_text x
wait_until "the Relativity topic menu" topic_menu_complete
expect_absent "Momentum is"

step "Relativistic Mass: 3e8 is too high, the field is asked again"
click_item "Relativistic Mass"
wait_for_text_at 10 10 "Enter rest mass               :"
type_text 2; keys Enter
wait_for_text_at 11 10 "Enter Velocity   (m/s)        :"
type_text 3e8; keys Enter
wait_for_text_at 23 14 "Value is too high - recheck and try again."
expect_absent "Lorentz Factor"

step "an empty Enter recalls register 2 (2.248e8 m/s, 0.75c)"
keys Enter
wait_for_text_at 23 14 "Enter Register number to retrieve :"
type_text 2; keys Enter
wait_for_text_at 11 43 "2.248e+008 m/s"
wait_for_text_at 14 10 "Lorentz Factor    : 1.512"
expect_text_at 15 10 "Speed Parameter   : 0.750"
expect_text_at 16 10 "Relativistic Mass : 3.024 units"
wait_for "Save to register"

step "eXit, Escape at the topic menu, and quit"
type_text x
wait_until "the Relativity topic menu" topic_menu_complete
keys Escape
wait_for_main_menu
quit_from_main_menu
echo "ok"
