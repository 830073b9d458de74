// CURVEX: the transfer curve of a JFET, from IDSS and VP.
#pragma once
#include "companions/base/companion_main.h"

void run_curvex(PlotCells cells);

inline constexpr CompanionProgram kCurvex{"curvex", run_curvex};
