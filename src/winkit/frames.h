// The two full-screen frames every screen of the program is drawn in.
#pragma once
#include <string_view>

#include "common/version.h"

inline constexpr std::string_view kMainTitle = "≡ Solvarium V" SOLVARIUM_VERSION " ≡";
inline constexpr std::string_view kFrameTitle = "≡ SOLVARIUM ≡";

// Clears the screen; solid side bars, square rules, title and the MESSAGES caption.
void draw_main_frame(std::string_view title);

// Clears the screen; the double frame of the topic screens.
void draw_topic_frame(int frame_attr, int text_attr, std::string_view title);
