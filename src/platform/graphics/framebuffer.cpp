#include "platform/graphics/framebuffer.h"

#include <algorithm>

namespace platform {

namespace {

bool overlap(PixelRect a, PixelRect b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

void Framebuffer::fill(PixelRect r, int colour) {
    std::erase_if(texts_, [&](const PictureText& t) { return overlap(t.area, r); });
    for (int y = std::max(r.top, 0); y < std::min(r.bottom, height_); ++y)
        for (int x = std::max(r.left, 0); x < std::min(r.right, width_); ++x) pixels_[index(x, y)] = std::uint8_t(colour & 15);
}

void Framebuffer::note_text(PictureText text) {
    std::erase_if(texts_, [&](const PictureText& t) {
        return t.cp437 == text.cp437 && t.area.left == text.area.left && t.area.top == text.area.top;
    });
    texts_.push_back(std::move(text));
}

PixelRect difference(const Framebuffer& a, const Framebuffer& b) {
    if (a.width_ != b.width_ || a.height_ != b.height_) return {0, 0, std::max(a.width_, b.width_), std::max(a.height_, b.height_)};
    // Starts inside out, so the first differing pixel sets all four edges; if none differs it is
    // still empty and is returned as the zero rectangle.
    PixelRect r{a.width_, a.height_, 0, 0};
    for (int y = 0; y < a.height_; ++y) {
        for (int x = 0; x < a.width_; ++x) {
            if (a.pixels_[a.index(x, y)] == b.pixels_[b.index(x, y)]) continue;
            r.left = std::min(r.left, x), r.right = std::max(r.right, x + 1);
            r.top = std::min(r.top, y), r.bottom = std::max(r.bottom, y + 1);
        }
    }
    return r.empty() ? PixelRect{} : r;
}

}  // namespace platform
