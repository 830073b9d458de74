// The uncertainty principle asks, for the direction chosen, only for the
// other quantity of its pair, so it has a flow of its own.
#pragma once
#include "solver/description.h"

namespace quantum {

void uncertainty_flow(const solver::Description& d);

}  // namespace quantum
