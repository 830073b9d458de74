#include "registers/calculator/calculator.h"

// Placeholder until this piece is built.
void run_calculator() {}
void draw_register_column(int, int) {}
int pick_register(int, int) { return 0; }
