#include "companions/curvex/curve_plot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/number_format.h"
#include "common/program_values.h"
#include "companions/base/companion_prompt.h"
#include "companions/base/pixel_canvas.h"
#include "winkit/areas.h"
#include "winkit/screen.h"

namespace {

// The graph: 13 rows of 41 columns; pixel row 0 is IDSS, pixel row 24 is 0,
// so that the quarter ticks fall on the upper halves of rows 4, 7, 10, 13, 16.
constexpr int kPlotTop = 4, kPlotRows = 13, kPlotLeft = 11;
constexpr int kZeroPixel = 24;
constexpr int kAxisCol = kPlotLeft - 1, kAxisRow = kPlotTop + kPlotRows;
constexpr int kTableCol = 55, kTableTop = 4, kTableRows = 9;
constexpr int kCurveColour = 10, kPointColour = 15, kGuideColour = 8;

constexpr unsigned char kVertical = 179, kTickLeft = 180, kCorner = 192, kHorizontal = 196, kTickUp = 194;
constexpr unsigned char kArrowUp = 30, kArrowRight = 16;

// IDSS lands on pixel 0, half of it on 12 and no current on 24, as pixel rows count downwards.
double pixel_of(const Jfet& j, double id) { return (1.0 - id / j.idss) * kZeroPixel; }

// Tick values take at most eight cells, so that the labels left of the axis
// stay inside the frame: fewer digits before a label is cut.
constexpr std::size_t kTickCells = 8;
std::string tick_text(double value) {
    for (const std::string& text : {quantity_text(value, 2), quantity_text(value, 1), quantity_text(value, 0)})
        if (text.size() <= kTickCells) return text;
    return quantity_text(value, 0).substr(0, kTickCells);
}

void put_cell(int row, int col, int attr, unsigned char ch) {
    set_cursor(row, col);
    write_cells(attr, 1, ch);
}

void draw_axes(const Jfet& j) {
    const int attr = colours().menu_box;
    put_text(kPlotTop - 1, 2, colours().menu_text, "ID (mA)");
    for (int row = kPlotTop; row < kAxisRow; ++row) put_cell(row, kAxisCol, attr, kVertical);
    for (int quarter = 0; quarter <= 4; ++quarter) {
        const int row = kPlotTop + quarter * 3;
        put_cell(row, kAxisCol, attr, kTickLeft);
        // The fraction first, so that no tick of a large IDSS overflows.
        const std::string label = tick_text(j.idss * ((4 - quarter) / 4.0));
        put_text(row, kAxisCol - 1 - static_cast<int>(label.size()), colours().menu_text, label);
    }
    put_cell(kAxisRow, kAxisCol, attr, kCorner);
    set_cursor(kAxisRow, kPlotLeft);
    write_cells(attr, kCurveSteps + 1, kHorizontal);
    for (int quarter = 0; quarter <= 4; ++quarter) {
        const int col = kPlotLeft + quarter * kCurveSteps / 4;
        put_cell(kAxisRow, col, attr, kTickUp);
        const std::string label = tick_text(vgs_at(j, quarter * kCurveSteps / 4, kCurveSteps));
        put_text(kAxisRow + 1, col - static_cast<int>(label.size()) / 2, colours().menu_text, label);
    }
    put_text(kAxisRow + 2, kPlotLeft + kCurveSteps / 2 - 3, colours().menu_text, "VGS (V)");
}

// Each column joins the curve half-way to its neighbours, so that the steep
// end reads as one line, not as dots.
void draw_curve(const Jfet& j, int point, PlotCells cells) {
    PixelCanvas canvas(kPlotTop, kPlotLeft, kPlotRows, kCurveSteps + 1);
    auto pixel_at = [&](int x) { return pixel_of(j, drain_current(j, vgs_at(j, x, kCurveSteps))); };
    for (int x = 0; x <= kCurveSteps; ++x) {
        const double here = pixel_at(x);
        // Neighbours meet on a shared pixel: with pixels 0 and 3 side by side both columns reach
        // 1.5, which rounds to 2 in each, so no gap is left.
        const double before = x > 0 ? (here + pixel_at(x - 1)) / 2 : here;
        const double after = x < kCurveSteps ? (here + pixel_at(x + 1)) / 2 : here;
        const int from = static_cast<int>(std::lround(std::min({here, before, after})));
        const int to = static_cast<int>(std::lround(std::max({here, before, after})));
        for (int y = from; y <= to; ++y) canvas.plot(x, y, kCurveColour);
    }
    const int point_pixel = static_cast<int>(std::lround(pixel_at(point)));
    // The guide marks every second pixel below the point: 12 to 24 for a point on pixel 10, none
    // for one on 24. It comes after the curve and before the point, so the point stays on top.
    for (int y = point_pixel + 2; y <= kZeroPixel + 1; y += 2) canvas.plot(point, y, kGuideColour);
    canvas.plot(point, point_pixel, kPointColour);
    canvas.draw(cells);
    // The two arrows replace cells of the axes, so draw_axes has to run before this.
    put_cell(kAxisRow, kPlotLeft + point, colours().menu_text, kArrowUp);
    // Two pixels share a cell: pixel 13 puts the arrow in row 4 + 6 = 10.
    put_cell(kPlotTop + point_pixel / 2, kAxisCol, colours().menu_text, kArrowRight);
}

void draw_readout(const Jfet& j, int point) {
    const double vgs = vgs_at(j, point, kCurveSteps);
    clear_region(20, 1, 20, 78);
    put_text(20, 3, colours().menu_text,
             "VGS = " + quantity_text(vgs, 3) + " V    ID = " + quantity_text(drain_current(j, vgs), 3) +
                 " mA    gm = " + quantity_text(transconductance(j, vgs), 3) + " mS");
    put_text(21, 3, colours().menu_box, "ID = IDSS·(1 - VGS/VP)²     gm = 2·IDSS/|VP|·(1 - VGS/VP)");
}

void draw_table(const Jfet& j, int point) {
    put_text(kTableTop - 1, kTableCol, colours().menu_text, "   VGS (V)     ID (mA)");
    for (int i = 0; i < kTableRows; ++i) {
        // Nine rows cover points 0 to 40 in steps of 5. A row lights up only when the point is one
        // of these: 20 does it, 21 does not.
        const int at = i * kCurveSteps / (kTableRows - 1);
        const double vgs = vgs_at(j, at, kCurveSteps);
        const int attr = at == point ? colours().selected_text : colours().menu_box;
        put_text(kTableTop + i, kTableCol, attr,
                 c_format("%10s  %10s", quantity_text(vgs, 3).c_str(), quantity_text(drain_current(j, vgs), 3).c_str()));
    }
    const char* channel = j.channel == Channel::n ? "N-channel" : "P-channel";
    put_text(14, kTableCol, colours().menu_text, std::string(channel) + " JFET");
    put_text(15, kTableCol, colours().menu_text, "IDSS = " + quantity_text(j.idss, 3) + " mA");
    put_text(16, kTableCol, colours().menu_text, "VP   = " + quantity_text(j.vp, 3) + " V");
    put_text(17, kTableCol, colours().menu_text, "gm0  = " + quantity_text(transconductance(j, 0.0), 3) + " mS");
    put_text(18, kTableCol, colours().menu_box, "(gm0: gm at VGS = 0)");
}

}  // namespace

void draw_curve_screen(const Jfet& j, int point, PlotCells cells) {
    clear_work_area();
    draw_axes(j);
    draw_curve(j, point, cells);
    draw_readout(j, point);
    draw_table(j, point);
}

std::optional<int> point_at_cell(int row, int col) {
    // The axis row counts as part of the graph, so a click there moves the point too. Column 31
    // gives point 20.
    if (row < kPlotTop || row > kAxisRow || col < kPlotLeft || col > kPlotLeft + kCurveSteps) return std::nullopt;
    return col - kPlotLeft;
}
