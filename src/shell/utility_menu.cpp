#include "shell/utility_menu.h"

// Placeholder until this piece is built.
void utility_menu(int, int) {}
