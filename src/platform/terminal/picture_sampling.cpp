/*
 * Reduces a rectangle of picture pixels to one palette index by counting how often each of 16
 * colours occurs in it.
 */
#include "platform/terminal/picture_sampling.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

int sample_area(const Framebuffer& picture, double x0, double y0, double x1, double y1) {
    const int left = std::clamp(static_cast<int>(std::floor(x0)), 0, picture.width() - 1);
    const int top = std::clamp(static_cast<int>(std::floor(y0)), 0, picture.height() - 1);
    // The lower bound left + 1 keeps one column: x0 = x1 = 2.0 gives left 2, right 3.
    const int right = std::clamp(static_cast<int>(std::ceil(x1)), left + 1, picture.width());
    const int bottom = std::clamp(static_cast<int>(std::ceil(y1)), top + 1, picture.height());
    std::array<int, 16> count{};
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) ++count[picture.at(x, y)];
    int best = 0;
    // Index 0 is skipped, and on a tie the lower index stays.
    for (int c = 1; c < 16; ++c)
        if (count[std::size_t(c)] > 0 && (best == 0 || count[std::size_t(c)] > count[std::size_t(best)])) best = c;
    return best;
}

}  // namespace platform
