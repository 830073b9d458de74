// The Physics - Level 2 solvers whose flow is their own, each written on the
// solver steps from its description.
#pragma once
#include "solver/description.h"

namespace physics_level2 {

// First all three values, then one at a time through "Modify Select".
void projectile_flow(const solver::Description& d);
// The density menu between the prompts, and the coefficient asked until valid.
void drag_force_flow(const solver::Description& d);
// Rows of three fields, one row per particle.
void centre_of_mass_flow(const solver::Description& d);

}  // namespace physics_level2
