// The information screens of Physics - Level 1, one text block per solver.
#pragma once
#include "winkit/info_screen.h"

TextBlock newton_info();
TextBlock momentum_info();
TextBlock hooke_info();
TextBlock wave_numbers_info();
TextBlock wave_velocity_info();
TextBlock circular_motion_info();
