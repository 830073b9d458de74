// The utility menu: register files, credits, shell, digits, colours.
#pragma once

void utility_menu(int monitor_flag, int font_mode);
