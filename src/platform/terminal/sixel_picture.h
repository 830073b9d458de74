// Pictures as sixel images, the graphics of DEC's VT340 and the terminals
// that follow it, encoded by libsixel with the 16-colour palette.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Colour numbers, row after row; the image is drawn from the cursor's cell
// down and to the right. Empty when libsixel fails.
std::string encode_sixel(const std::vector<std::uint8_t>& pixels, int width, int height);

}  // namespace platform
