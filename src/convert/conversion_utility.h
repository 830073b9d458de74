// The Conversion Utility: a full-screen menu of unit converters.
#pragma once

// Runs until the user leaves; the caller redraws its own screen.
void run_conversion_utility();
