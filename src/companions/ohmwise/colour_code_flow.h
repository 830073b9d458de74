// The resistor colour code both ways, as solvers with flows of their own:
// bands picked from menus give the value with its tolerance; a value typed
// (or recalled from a register) gives the nearest E12 and E24 resistors and
// their bands.
#pragma once
#include "solver/description.h"

namespace ohmwise {

const solver::Description& bands_to_value();
const solver::Description& value_to_bands();

}  // namespace ohmwise
