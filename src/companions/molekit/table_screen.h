// The periodic table: every element in its place, coloured by block, and
// the one chosen with the arrows, the mouse or its typed symbol described
// below the table.
#pragma once
#include "companions/base/companion_main.h"

void run_table_screen(PlotCells cells);
