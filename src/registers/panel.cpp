#include "registers/panel.h"

// Placeholder until this piece is built.
void draw_register_panel(std::string_view, std::string_view, std::string_view) {}
std::string section_title(int, std::string_view) { return {}; }
void prepare_topic_screen() {}
