// The information screens of Quantum Physics.
#pragma once
#include "winkit/info_screen.h"

TextBlock spectral_radiancy_info();
TextBlock compton_info();
TextBlock uncertainty_info();
