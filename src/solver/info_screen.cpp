#include "solver/info_screen.h"

// Placeholder until this piece is built.
int show_info_screen(int, int, int, int, int, TextBlock, std::string_view, bool) { return 0; }
void show_f1_hint(std::string_view) {}
