// The calculator's information screen text.
#pragma once
#include "winkit/info_screen.h"

TextBlock calculator_info();
