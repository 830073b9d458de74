// Setting the video mode, as the graphics library did: a mode the display
// cannot show is refused and the mode stays; a mode that is set starts on a
// clear screen, the text screen included, with the cursor at the top left.
#pragma once
#include "platform/graphics/graphics_adapter.h"

namespace platform {

bool set_video_mode(VideoMode mode);

}  // namespace platform
