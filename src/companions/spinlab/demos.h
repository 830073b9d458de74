// The two demonstrations of Spinlab, each until Escape.
#pragma once
#include <string>
#include <string_view>

#include "companions/base/companion_main.h"

void run_momentum_demo(PlotCells cells);
void run_gyroscope_demo(PlotCells cells);

// The frame both draw in.
void draw_spinlab_frame(std::string_view keys);

// A line of the numbers beside the picture: label and value from column 48, 30 cells at most.
void show_figure(int row, std::string_view label, const std::string& value);
