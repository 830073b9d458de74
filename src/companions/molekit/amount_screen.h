// Grams, moles and particles of a substance: n = m / M, N = n · NA.
#pragma once
#include "companions/base/companion_main.h"

void run_amount_screen(PlotCells cells);

inline constexpr double kAvogadro = 6.02214076e23;  // per mole, exact since 2019
