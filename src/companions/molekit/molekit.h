// MoleKit: molar masses, amounts of substance and the periodic table.
#pragma once
#include "companions/base/companion_main.h"

void run_molekit(PlotCells cells);

inline constexpr CompanionProgram kMolekit{"molekit", run_molekit};
