// Math Functions: the vector tools, the quadratic solver and the matrix
// tools, on the main screen's work area.
#pragma once

void math_functions_menu();

struct TopicMenu;
// The tools as the catalogue reads them: a topic without items.
const TopicMenu& math_topic();
