/*
 * Turns keyboard and mouse input into single events and waits when there is none. Pending input is
 * looked at before the deadline, so a frame_due event means the wait ended without input.
 * FramePacer supplies those deadlines, and its user calls next() after each frame.
 */
#include "companions/base/companion_input.h"

#include "winkit/input.h"

namespace {

constexpr auto kFramePeriod = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
    std::chrono::duration<double>(kFrameSeconds));

std::optional<CompanionEvent> waiting_event() {
    if (kbhit()) {
        const int code = getch();
        // The second code must be read here, or the next call would take it for a key of its own.
        if (code == key::extended) return CompanionEvent{EventKind::extended, getch()};
        return CompanionEvent{EventKind::key, code};
    }
    if (mouse_present() && mouse_left_presses() > 0) {
        const platform::MouseDriver::Status s = mouse_status();
        // Mouse positions count eight to a cell: x = 83 is column 10.
        return CompanionEvent{EventKind::click, 0, s.y / 8, s.x / 8};
    }
    if (mouse_present())
        if (const int turns = mouse_wheel_turns(); turns != 0) return CompanionEvent{EventKind::wheel, turns};
    return std::nullopt;
}

}  // namespace

CompanionEvent next_event(std::optional<platform::SteadyTime> frame_due) {
    // A menu keeps the pointer in its box; outside menus the whole screen is the pointer's.
    free_pointer();
    for (;;) {
        if (const auto event = waiting_event()) return *event;
        if (!wait_for_input_until(frame_due)) {
            if (frame_due) return {EventKind::frame_due};
            continue;
        }
        if (const auto event = waiting_event()) return *event;
        // Something ended the wait, but no key, left press or wheel turn was found.
        return {EventKind::mouse};
    }
}

FramePacer::FramePacer() : due_(std::chrono::steady_clock::now() + kFramePeriod) {}

void FramePacer::next() {
    due_ += kFramePeriod;
    const auto now = std::chrono::steady_clock::now();
    if (due_ < now) due_ = now + kFramePeriod;
}
