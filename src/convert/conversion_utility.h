// The Conversion Utility: a full-screen menu of unit converters.
#pragma once

// Runs until the user leaves; the caller redraws its own screen. Its "SV
// Calculator" item runs the calculator handed in by the caller, so that the
// utility itself never depends on the calculator.
void run_conversion_utility(void (*calculator)());
