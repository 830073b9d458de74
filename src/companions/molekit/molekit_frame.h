// The frame of every MoleKit screen.
#pragma once
#include <string_view>

void draw_molekit_frame(std::string_view keys);
