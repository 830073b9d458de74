// The calculator's information screen text.
#pragma once
#include "solver/info_screen.h"

TextBlock calculator_info();
