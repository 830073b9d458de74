// The main screen's work area, the divided box and the caption box.
#pragma once
#include <string_view>

void clear_work_area();  // rows 3 to 21, columns 1 to 78, black on black
void draw_divided_box(int top, int left, int attr, int height, int width, int style, int divider);
void show_caption_box(int top, int left, int frame_attr, int text_attr, std::string_view text);
