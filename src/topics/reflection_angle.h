// The critical-angle and Brewster solver's own flow: two indexes picked from
// the material menu (or typed), and the angle between them.
#pragma once
#include "solver/description.h"

void reflection_angle_flow(const solver::Description& d);
