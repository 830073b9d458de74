// Molar mass and the mass percent of each element of a formula.
#pragma once
#include "companions/base/companion_main.h"

void run_mass_screen(PlotCells cells);
