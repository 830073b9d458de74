// The van der Waals solver's own flow: between the unknown and the values
// it asks for the gas, whose constants it shows beside the prompts.
#pragma once
#include "solver/description.h"

void van_der_waals_flow(const solver::Description& d);

// Where the gas's two boxes stand: its name in rows 11 to 13, 10 cells
// inside, and its constants in rows 14 to 17, 12 cells inside.
inline constexpr int kNameBoxLeft = 66;
inline constexpr int kConstantsBoxLeft = 64;
