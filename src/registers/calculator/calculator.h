// The SV Calculator: a five-level RPN calculator with the registers.
#pragma once

// Runs until Escape, then clears the whole screen; the caller redraws.
void run_calculator();

// The register box at (top, left), shared with the conversion utility.
void draw_register_column(int top, int left);

// The "Pick" menu: a register number 1 to 9, or 0 for Escape.
int pick_register(int top, int left);
