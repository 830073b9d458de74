/*
 * Keeps a grid of colour numbers, two pixel rows to each screen row, and writes it out cell by
 * cell. Lines, discs and dotted ellipses all end in plot, which drops what lies outside, so shapes
 * may run over the edges. Nothing reaches the screen until draw. A later plot replaces an earlier
 * one, so the order of drawing decides what lies on top.
 */
#include "companions/base/pixel_canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "winkit/screen.h"

namespace {

constexpr std::int8_t kEmpty = -1;
constexpr unsigned char kFullBlock = 219, kLowerHalf = 220, kUpperHalf = 223;

struct CellLook {
    unsigned char ch;
    int attr;
};

// Only colours 0 to 7 can be a background: a cell of two bright colours
// shows the lower one in its dark form.
CellLook block_cell(int upper, int lower) {
    if (upper < 0 && lower < 0) return {' ', 7};
    if (lower < 0) return {kUpperHalf, upper};
    if (upper < 0) return {kLowerHalf, lower};
    if (upper == lower) return {kFullBlock, upper};
    // The background colour starts at bit 4: upper 12 over lower 4 gives 12 + 64 = 76.
    if (lower < 8) return {kUpperHalf, upper | lower << 4};
    if (upper < 8) return {kLowerHalf, lower | upper << 4};
    // Upper 12 over lower 10 gets background 10 & 7 = 2, so the attribute is 12 + 32 = 44.
    return {kUpperHalf, upper | (lower & 7) << 4};
}

CellLook ascii_cell(int upper, int lower) {
    if (upper < 0 && lower < 0) return {' ', 7};
    if (lower < 0) return {'\'', upper};
    if (upper < 0) return {'.', lower};
    return {':', upper};
}

}  // namespace

PixelCanvas::PixelCanvas(int top, int left, int rows, int cols)
    : top_(top), left_(left), rows_(rows), cols_(cols), pixels_(static_cast<std::size_t>(rows * 2 * cols), kEmpty) {}

void PixelCanvas::clear() { std::fill(pixels_.begin(), pixels_.end(), kEmpty); }

void PixelCanvas::plot(int x, int y, int colour) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    // The mask keeps colours in 0 to 15, so a plotted pixel cannot be mistaken for kEmpty.
    pixels_[static_cast<std::size_t>(y * cols_ + x)] = static_cast<std::int8_t>(colour & 15);
}

void PixelCanvas::plot(double x, double y, int colour) {
    // Far outside, a pixel is left out before rounding can overflow.
    if (!(std::fabs(x) <= 4096.0) || !(std::fabs(y) <= 4096.0)) return;
    plot(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), colour);
}

int PixelCanvas::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return kEmpty;
    return pixels_[static_cast<std::size_t>(y * cols_ + x)];
}

void PixelCanvas::line(double x0, double y0, double x1, double y1, int colour) {
    // One step per pixel of the longer axis leaves no gaps: (0, 0) to (6, 3) takes 6 steps and
    // plots 7 points.
    const double steps = std::ceil(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)));
    if (!std::isfinite(steps) || std::fabs(x0) > 4096.0 || std::fabs(y0) > 4096.0) return;
    const int n = static_cast<int>(std::min(steps, 4096.0));
    for (int i = 0; i <= n; ++i) {
        // A line of no length has n = 0; t is then set to 0 to avoid 0 / 0, and one pixel is
        // plotted.
        const double t = n == 0 ? 0.0 : static_cast<double>(i) / n;
        plot(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, colour);
    }
}

void PixelCanvas::fill_circle(double cx, double cy, double radius, int colour) {
    if (!(radius >= 0.0) || radius > 4096.0 || !std::isfinite(cx) || !std::isfinite(cy)) return;
    if (std::fabs(cx) > 4096.0 || std::fabs(cy) > 4096.0) return;
    // The centre is rounded apart from the offsets, so a disc keeps its shape wherever it stands.
    // The added 0.5 fills out the corners: radius 1.3 gives 1.69 + 0.5 = 2.19, which takes in the
    // diagonal neighbours at 2.
    const int r = static_cast<int>(std::ceil(radius));
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (dx * dx + dy * dy <= radius * radius + 0.5)
                plot(static_cast<int>(std::lround(cx)) + dx, static_cast<int>(std::lround(cy)) + dy, colour);
}

void PixelCanvas::dotted_ellipse(double cx, double cy, double radius, double depth, int step_degrees, int colour) {
    // A step of 0 would never reach 360, and a negative one would run away from it.
    if (step_degrees <= 0) return;
    for (int degree = 0; degree < 360; degree += step_degrees) {
        const double a = degree * std::numbers::pi / 180.0;
        plot(cx + radius * std::cos(a), cy + radius * std::sin(a) * depth, colour);
    }
}

void PixelCanvas::draw(PlotCells cells) const {
    for (int row = 0; row < rows_; ++row)
        for (int col = 0; col < cols_; ++col) {
            const int upper = at(col, row * 2), lower = at(col, row * 2 + 1);
            const CellLook look = cells == PlotCells::blocks ? block_cell(upper, lower) : ascii_cell(upper, lower);
            set_cursor(top_ + row, left_ + col);
            write_cells(look.attr, 1, look.ch);
        }
}
