// The graphics library as the program calls it: fonts, video modes, the
// graphics colour and position, and graphic text. Texts are UTF-8 in the
// source, drawn as code page 437 like the text screen's.
#pragma once
#include <string_view>

#include "platform/display_types.h"

using platform::VideoMode;

// Registers the "*.FON" files of the working directory and the system's
// Hershey fonts; returns how many faces were registered (0: none).
int register_fonts();
// False when the display cannot show the mode; the mode then stays.
bool set_video_mode(VideoMode mode);
// False when the request cannot be met; the font then stays.
bool set_font(std::string_view options);

void set_graphics_colour(int colour);
void move_to(int x, int y);
platform::Point current_position();
void write_graphic_text(std::string_view text);
