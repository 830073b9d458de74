// The register panel across the top of every topic screen, and the section
// title under it.
#pragma once
#include <string>
#include <string_view>

inline constexpr std::string_view kLogoLine1 = "┤ SOLVA   ├";
inline constexpr std::string_view kLogoLine2 = "┤ RIUM    ├";

// Rows 0 to 4: the style 3 box, the logo lines, "╢ REGISTERS ╟", the nine
// registers and the section title centred on row 4.
void draw_register_panel(std::string_view logo1, std::string_view logo2, std::string_view title);

// Mode 1 stores a copy of text as the current section title; mode 0 only
// reads it. Returns the stored title.
std::string section_title(int mode, std::string_view text = {});

// Clears the frame's inside and draws the topic frame, ready for the panel.
void prepare_topic_screen();
