// The characters BIOS text draws in a graphics mode. The screen kit writes
// only line-drawing boxes and blocks there, so those are drawn as lines and
// areas fitted to the cell; any other character leaves its cell blank.
#pragma once
#include <cstdint>

#include "platform/graphics/framebuffer.h"

namespace platform {

void draw_cell_glyph(Framebuffer& picture, PixelRect cell, std::uint8_t cp437, int colour);

}  // namespace platform
