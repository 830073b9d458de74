// The information screens of Ohmwise's circuit solvers: what each formula
// means, for a student meeting it for the first time.
#pragma once
#include "winkit/info_screen.h"

namespace ohmwise {

TextBlock ohms_law_info();
TextBlock power_info();
TextBlock series_info();
TextBlock parallel_info();
TextBlock divider_info();
TextBlock rc_info();
TextBlock rl_info();
TextBlock charging_info();
TextBlock resonance_info();

}  // namespace ohmwise
