// The frame of every MoleKit screen.
#pragma once
#include <string_view>

inline constexpr std::string_view kMolekitTitle = "≡ MoleKit · Chemistry Kit ≡";

void draw_molekit_frame(std::string_view keys);
