// One wait for everything a companion screen reacts to: keys, left clicks,
// other mouse reports and, for animations, the next frame falling due.
// Nothing spins: between two events the program sleeps in the machine's wait.
#pragma once
#include <chrono>
#include <optional>

#include "winkit/input.h"


enum class EventKind {
    key,        // code: the character code
    extended,   // code: the second code of an extended key (arrows, F1, PgUp)
    click,      // row, col: the cell of a left press
    wheel,      // code: the wheel's notches, down positive
    mouse,      // the mouse moved or a button was let go
    frame_due,  // the deadline passed with nothing typed
};

struct CompanionEvent {
    EventKind kind = EventKind::key;
    int code = 0;
    int row = 0, col = 0;
};

// Takes the next event; waits for one, or until frame_due has passed.
CompanionEvent next_event(std::optional<platform::SteadyTime> frame_due = std::nullopt);

// A steady pace for animations: fifteen frames a second. Physics moves by
// kFrameSeconds each frame, so a slow link shows the same motion, later.
inline constexpr double kFrameSeconds = 1.0 / 15.0;

class FramePacer {
public:
    FramePacer();
    platform::SteadyTime due() const { return due_; }
    // A frame was drawn: the next one falls due a period after it, or a
    // period from now when the program fell behind (no burst of frames).
    void next();

private:
    platform::SteadyTime due_;
};
