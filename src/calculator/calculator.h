// The SV Calculator: a five-level RPN calculator with the registers.
#pragma once

// Runs until Escape, then clears the whole screen; the caller redraws.
void run_calculator();

