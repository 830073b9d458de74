#include "shell/colour_menu.h"

// Placeholder until this piece is built.
void change_colours(int) {}
int run_colour_menu(std::string_view) { return 0; }
