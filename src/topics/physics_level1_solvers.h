// The six solvers of the Physics - Level 1 menu.
#pragma once

void newtons_second_law();
void simple_momentum();
void hookes_law();
void wave_numbers();
void wave_velocity_on_string();
void uniform_circular_motion();
