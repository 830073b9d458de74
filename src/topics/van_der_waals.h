// The van der Waals solver's own flow: between the unknown and the values
// it asks for the gas, whose constants it shows beside the prompts.
#pragma once
#include "solver/description.h"

void van_der_waals_flow(const solver::Description& d);
