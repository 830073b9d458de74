// The information screen of Chemistry: the ideal gas law.
#pragma once
#include "winkit/info_screen.h"

TextBlock ideal_gas_info();
