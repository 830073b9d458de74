#include "shell/status_panel.h"

// Placeholder until this piece is built.
void draw_status_panel() {}
