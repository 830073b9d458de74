// The loop of every animation: draw, wait for input or the next frame, and
// step the picture a frame on when it falls due, at the pace of FramePacer.
// Between frames the program sleeps; the terminal is sent only the cells
// that changed since the last frame.
#pragma once
#include <functional>

#include "companions/base/companion_input.h"

struct Animation {
    std::function<void()> draw;
    std::function<void()> advance;                   // one frame, kFrameSeconds, on
    std::function<bool(const CompanionEvent&)> take;  // false ends the animation
};

void run_animation(const Animation& animation);
