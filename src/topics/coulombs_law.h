// Coulomb's law keeps its work area from pass to pass and always asks for
// the first charge, so it has a flow of its own.
#pragma once
#include "solver/description.h"

namespace electrostatics {

// The description's menu and quantities (charge Q2, separation, force), its
// first prompt (Q1) and its result lines.
void coulombs_law_flow(const solver::Description& d);

}  // namespace electrostatics
