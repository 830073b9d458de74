// Drifter, the screen saver: shapes drifting over the whole screen until a
// key is pressed or the mouse moves.
#pragma once
#include "companions/base/companion_main.h"

void run_drifter(PlotCells cells);

inline constexpr CompanionProgram kDrifter{"drifter", run_drifter, true};
