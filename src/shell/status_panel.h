// The status panel in the corners of the main screen.
#pragma once
#include <string_view>

// Date, time, free memory, digits setting and the current directory.
void draw_status_panel();
