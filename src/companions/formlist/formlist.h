// The Formula-Constant List: every formula and constant of Solvarium's
// solvers by topic, with a topic index and a search that narrows the list.
#pragma once
#include "companions/base/companion_main.h"

void run_formlist(PlotCells cells);

inline constexpr CompanionProgram kFormlist{"formlist", run_formlist};
