// Math Functions: the vector tools, the quadratic solver and the matrix
// tools, on the main screen's work area.
#pragma once

void math_functions_menu();
