/*
 * Checks the display first, then switches the adapter and resets the text buffer; text mode skips
 * the check.
 */
#include "platform/video_modes.h"

#include "platform/machine.h"

namespace platform {

bool set_video_mode(VideoMode mode) {
    Machine& pc = machine();
    if (mode != VideoMode::text && !pc.can_show(mode)) return false;
    pc.graphics.set_mode(mode);
    pc.video.clear();
    pc.video.cursor_row = pc.video.cursor_col = 0;
    pc.video.cursor_visible = true;
    return true;
}

}  // namespace platform
