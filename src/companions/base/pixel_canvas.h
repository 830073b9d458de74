// A picture of pixels half a cell high, drawn onto a rectangle of the
// screen. A cell is about twice as tall as it is wide, so these pixels are
// about square: circles come out round. Each pixel is empty or one of the
// sixteen PC colours.
#pragma once
#include <cstdint>
#include <vector>

#include "companions/base/companion_main.h"

class PixelCanvas {
public:
    // The rectangle of cells: top-left corner and size.
    PixelCanvas(int top, int left, int rows, int cols);

    int width() const { return cols_; }       // pixels across
    int height() const { return rows_ * 2; }  // pixels down

    void clear();
    // Pixels outside the canvas are left out.
    void plot(int x, int y, int colour);
    void plot(double x, double y, int colour);  // the nearest pixel
    void line(double x0, double y0, double x1, double y1, int colour);
    void fill_circle(double cx, double cy, double radius, int colour);
    // A circle's path drawn as a dot every step_degrees round the centre,
    // from the right going down, seen flattened by depth (1 for face on).
    void dotted_ellipse(double cx, double cy, double radius, double depth, int step_degrees, int colour);
    int at(int x, int y) const;  // -1 when empty

    // Writes every cell of the rectangle. Blocks: the half-block glyphs with
    // the pixels' colours; ASCII: ' for the upper pixel, . for the lower, : for both.
    void draw(PlotCells cells) const;

private:
    int top_, left_, rows_, cols_;
    std::vector<std::int8_t> pixels_;
};
