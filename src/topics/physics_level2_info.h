// The information screens of Physics - Level 2, one text block per solver.
#pragma once
#include "winkit/info_screen.h"

TextBlock kinematics_velocity_info();
TextBlock kinematics_displacement_info();
TextBlock projectile_info();
TextBlock doppler_info();
