#include "winkit/menu.h"

// Placeholder until this piece is built.
int run_menu(const MenuRequest&) { return 0; }
