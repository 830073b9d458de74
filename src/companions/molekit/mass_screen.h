// Molar mass and the mass percent of each element of a formula.
#pragma once

void run_mass_screen();
