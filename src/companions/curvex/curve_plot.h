// The curve screen: the graph with its axes and tick values, the point the
// user moves along the curve with its readout, and the table of values.
#pragma once
#include <optional>

#include "companions/base/companion_main.h"
#include "companions/curvex/jfet.h"

// The graph has one column per point, from point 0 at the left to this one.
inline constexpr int kCurveSteps = 40;

// Draws the work area for the curve of j with the point at `point`.
void draw_curve_screen(const Jfet& j, int point, PlotCells cells);

// The point whose column holds a cell of the graph; none outside it.
std::optional<int> point_at_cell(int row, int col);
