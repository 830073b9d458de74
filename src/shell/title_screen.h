// The graphics title screen: the product name in large vector type and a
// motto whose colour cycles until a key is pressed.
#pragma once
#include "winkit/graphics.h"

// The graphics mode of a font mode: 1 the 640 x 350 mode, 2 the 640 x 480 one.
VideoMode title_screen_mode(int font_mode);

// Draws the title screen in the graphics mode the caller has set (font mode
// 1: 640 x 350, 2: 640 x 480), waits for a key and returns its code: for an
// extended key, its second code. The mode stays set.
int show_title_screen(int font_mode);
