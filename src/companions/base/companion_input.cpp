#include "companions/base/companion_input.h"

#include "winkit/input.h"

namespace {

constexpr auto kFramePeriod = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
    std::chrono::duration<double>(kFrameSeconds));

std::optional<CompanionEvent> waiting_event() {
    if (kbhit()) {
        const int code = getch();
        if (code == key::extended) return CompanionEvent{EventKind::extended, getch()};
        return CompanionEvent{EventKind::key, code};
    }
    platform::MouseDriver& mouse = platform::machine().mouse;
    if (mouse_present() && mouse.left_presses() > 0) {
        const platform::MouseDriver::Status s = mouse.status();
        return CompanionEvent{EventKind::click, 0, s.y / 8, s.x / 8};
    }
    return std::nullopt;
}

}  // namespace

CompanionEvent next_event(std::optional<platform::SteadyTime> frame_due) {
    // A menu keeps the pointer in its box; outside menus the whole screen is the pointer's.
    platform::MouseDriver& mouse = platform::machine().mouse;
    mouse.set_horizontal_limits(0, (platform::VideoBuffer::kCols - 1) * 8);
    mouse.set_vertical_limits(0, (platform::VideoBuffer::kRows - 1) * 8);
    for (;;) {
        if (const auto event = waiting_event()) return *event;
        if (!platform::machine().wait_for_input(frame_due)) {
            if (frame_due) return {EventKind::frame_due};
            continue;
        }
        if (const auto event = waiting_event()) return *event;
        return {EventKind::mouse};
    }
}

FramePacer::FramePacer() : due_(std::chrono::steady_clock::now() + kFramePeriod) {}

void FramePacer::next() {
    due_ += kFramePeriod;
    const auto now = std::chrono::steady_clock::now();
    if (due_ < now) due_ = now + kFramePeriod;
}
