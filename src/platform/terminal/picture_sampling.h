// One colour for an area of a picture when it is shown smaller than it is:
// the colour most of the area's drawn (non-black) pixels have, black only
// where nothing is drawn. Lines one pixel thin thus stay in sight.
#pragma once
#include "platform/graphics/framebuffer.h"

namespace platform {

// The area from (x0, y0) up to (x1, y1) in picture pixels; an area smaller
// than a pixel takes the pixel it starts in.
int sample_area(const Framebuffer& picture, double x0, double y0, double x1, double y1);

}  // namespace platform
