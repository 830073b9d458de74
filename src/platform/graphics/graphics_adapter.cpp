/*
 * Keeps the picture, cell layout, colour and position of the current video mode and draws lines
 * and text cells into that picture. set_mode replaces all of them together; in text mode there is
 * no layout and the picture has no pixels, so drawing has no effect.
 */
#include "platform/graphics/graphics_adapter.h"

#include <cstdlib>

#include "platform/graphics/cell_glyphs.h"

namespace platform {

std::optional<ModeGeometry> geometry(VideoMode mode) {
    switch (mode) {
        case VideoMode::ega_640x350: return ModeGeometry{640, 350, 8, 14, 25};
        // 37 rows of 13 pixels come to 481, so the last row loses its bottom pixel line to
        // clipping.
        case VideoMode::vga_640x480: return ModeGeometry{640, 480, 8, 13, 37};
        case VideoMode::text: break;
    }
    return std::nullopt;
}

void GraphicsAdapter::set_mode(VideoMode mode) {
    mode_ = mode;
    cells_ = geometry(mode);
    picture_ = cells_ ? Framebuffer(cells_->width, cells_->height) : Framebuffer();
    colour_ = 15;
    position_ = {};
}

void GraphicsAdapter::line(Point from, Point to) {
    // Bresenham: every step moves one pixel along the longer axis.
    const int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
    const int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
    int err = dx + dy;
    for (Point p = from;;) {
        plot(p.x, p.y);
        if (p == to) break;
        // Both tests use the error from before the step, so one step can move diagonally: (0, 0)
        // to (4, 2) plots (0, 0), (1, 1), (2, 1), (3, 2), (4, 2).
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, p.x += sx;
        if (e2 <= dx) err += dx, p.y += sy;
    }
}

PixelRect GraphicsAdapter::cell_rect(int row, int col) const {
    const int w = cells_->cell_width, h = cells_->cell_height;
    return {col * w, row * h, (col + 1) * w, (row + 1) * h};
}

void GraphicsAdapter::write_cell(int row, int col, std::uint8_t ch, int attr) {
    if (!cells_ || row < 0 || col < 0 || row >= cells_->text_rows || col * cells_->cell_width >= width()) return;
    const PixelRect cell = cell_rect(row, col);
    picture_.fill(cell, 0);
    draw_cell_glyph(picture_, cell, ch, attr & 15);
}

void GraphicsAdapter::clear_cells(int top, int left, int bottom, int right) {
    if (!cells_) return;
    // The bottom row and right column are themselves cleared.
    const PixelRect from = cell_rect(top, left), to = cell_rect(bottom, right);
    picture_.fill({from.left, from.top, to.right, to.bottom}, 0);
}

}  // namespace platform
