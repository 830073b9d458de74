// Information screens: a framed text over the work area, shown on F1.
#pragma once
#include <span>
#include <string_view>

// Lines of an information text; the block ends at the first line beginning
// with "end" (any case), and at most 24 lines are shown.
using TextBlock = std::span<const std::string_view>;

// The lines of a block an information screen shows.
TextBlock info_lines_shown(TextBlock block);

// Shows the block in a box and waits for a key or click; left -1 centres the
// box. Returns 0.
int show_info_screen(int top, int left, int box_attr, int line_attr, int heading_attr, TextBlock block,
                     std::string_view subject, bool quiet);

// "Press F1 for information on %s." on the MESSAGES line.
void show_f1_hint(std::string_view subject);
