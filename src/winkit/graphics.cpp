/*
 * Passes each graphics call on to the one shared platform machine, so a colour, position or font
 * set by one call still holds for the next.
 */
#include "winkit/graphics.h"

#include "platform/cp437.h"
#include "platform/machine.h"
#include "platform/video_modes.h"

int register_fonts() {
    auto& pc = platform::machine();
    return pc.fonts.register_fonts(pc.working_directory(), pc.font_directories());
}

bool set_video_mode(VideoMode mode) { return platform::set_video_mode(mode); }

bool set_font(std::string_view options) { return platform::machine().fonts.set_font(options); }

void set_graphics_colour(int colour) { platform::machine().graphics.set_colour(colour); }

void move_to(int x, int y) { platform::machine().graphics.move_to({x, y}); }

platform::Point current_position() { return platform::machine().graphics.position(); }

// The text becomes one byte per character here, before the fonts receive it.
void write_graphic_text(std::string_view text) {
    auto& pc = platform::machine();
    pc.fonts.write_text(pc.graphics, platform::utf8_to_cp437(text));
}
