// The machine's two clocks: the local date and time the status panel shows,
// and the steady clock that waits are measured on.
#pragma once
#include <chrono>

namespace platform {

struct LocalTime {
    int year = 1992, month = 3, day = 5;
    int hour = 12, minute = 0;
};

using SteadyTime = std::chrono::steady_clock::time_point;

}  // namespace platform
