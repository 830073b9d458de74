// Spinlab: rotational effects, animated.
#pragma once
#include "companions/base/companion_main.h"

void run_spinlab(PlotCells cells);

inline constexpr CompanionProgram kSpinlab{"spinlab", run_spinlab};
