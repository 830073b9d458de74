// Changing the colour scheme from the utility menu.
#pragma once
#include <string_view>

void change_colours(int monitor_flag);
int run_colour_menu(std::string_view frame_title);
