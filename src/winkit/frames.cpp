#include "winkit/frames.h"

// Placeholder until this piece is built.
void draw_main_frame(std::string_view) {}
void draw_topic_frame(int, int, std::string_view) {}
