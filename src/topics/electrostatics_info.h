// The information screens of Electrostatics/Dynamics.
#pragma once
#include "winkit/info_screen.h"

TextBlock coulomb_info();
TextBlock field_voltage_info();
TextBlock magnetic_field_info();
