// Ohmwise: electronics formulas, with the registers handed over by
// Solvarium and handed back to it when Ohmwise ends.
#pragma once
#include "companions/base/companion_main.h"

void run_ohmwise(PlotCells cells);

inline constexpr CompanionProgram kOhmwise{"ohmwise", run_ohmwise};
