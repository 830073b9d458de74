// A picture of 16-colour pixels in memory, as the graphics modes keep it:
// one colour number a pixel, row after row from the top-left corner. It also
// keeps the texts written into it, for a form of the picture too coarse to
// show small letters by their pixels.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// Pixels from (left, top) up to, not including, (right, bottom).
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const PixelRect&) const = default;
};

// A text as it was written into the picture: its code page 437 characters,
// the area its letters were drawn in (from the top-left corner of its first
// character cell) and their colour.
struct PictureText {
    std::string cp437;
    PixelRect area;
    std::uint8_t colour = 0;
    bool operator==(const PictureText&) const = default;
};

class Framebuffer {
public:
    Framebuffer() = default;
    Framebuffer(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width * height), 0) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    std::uint8_t at(int x, int y) const { return pixels_[index(x, y)]; }
    void plot(int x, int y, int colour) {  // outside the picture: nothing
        if (inside(x, y)) pixels_[index(x, y)] = static_cast<std::uint8_t>(colour & 15);
    }
    void fill(PixelRect r, int colour);  // also forgets the texts it covers

    // Notes a text whose letters were just drawn; the same text written
    // again at the same place replaces the older one (a new colour).
    void note_text(PictureText text);
    const std::vector<PictureText>& texts() const { return texts_; }

    // The smallest rectangle that holds every pixel in which two pictures of
    // one size differ (empty when they are alike).
    friend PixelRect difference(const Framebuffer& a, const Framebuffer& b);

    bool operator==(const Framebuffer&) const = default;

private:
    std::size_t index(int x, int y) const { return std::size_t(y) * std::size_t(width_) + std::size_t(x); }

    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::vector<PictureText> texts_;
};

PixelRect difference(const Framebuffer& a, const Framebuffer& b);

}  // namespace platform
