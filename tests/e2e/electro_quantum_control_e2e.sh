#!/bin/bash
# Electrostatics, Quantum Physics and Control Systems from the main menu:
# one calculation in each, back to the main menu each time.
. "$(dirname "$0")/lib.sh"

e2e_start_at_main_menu

step "Electrostatics/Dynamics (item 6): Coulomb's law for the force"
click_cell "$(main_menu_item_row 6)" "$(main_menu_item_col 6)"
wait_for "> ELECTROSTATICS/DYNAMICS <"
click_item "*Coulombs Law"
wait_for "Exit Selection"
keys Down Down Enter
wait_for "SOLVE FOR FORCE"
type_text 1e-6; keys Enter
type_text 1e-6; keys Enter
type_text 1; keys Enter
wait_for_text_at 15 4 "Electric Force   : 8.988e-003 N"
expect_text_at 16 4 "Separation       : 1.000 meters"
type_text x
wait_for "*Coulombs Law"
keys Escape
wait_for_main_menu

step "Quantum Physics (item 16): spectral radiancy of the sun"
click_cell "$(main_menu_item_row 16)" "$(main_menu_item_col 16)"
wait_for "> QUANTUM <"
click_item "*Spectral Radiancy"
wait_for_text_at 7 5 "Enter temperature of black body in Kelvin :"
type_text 5800; keys Enter
wait_for_text_at 15 10 "Lamda_max :  4.997e+003 Angstroms"
expect_text_at 16 10 "Radiancy  :  6.416e+007 W/m²"
type_text x
wait_for "*Spectral Radiancy"
keys Escape
wait_for_main_menu

step "Control Systems (item 17): settling and peak time"
click_cell "$(main_menu_item_row 17)" "$(main_menu_item_col 17)"
wait_for "> CONTROL SYSTEMS <"
click_item "Settling Time/Peak"
wait_for_text_at 11 5 "Enter Zeta        :"
type_text 0.5; keys Enter
type_text 2; keys Enter
wait_for_text_at 14 10 "Settling time (ts) :  4.000 secs"
expect_text_at 15 10 "Peak time     (tp) :  1.814 secs"
type_text x
wait_for " Settling Time/Peak"
keys Escape
wait_for_main_menu
quit_from_main_menu
echo "ok"
