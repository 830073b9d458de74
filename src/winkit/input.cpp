/*
 * Turns the machine's keyboard, mouse and time into simple calls for menus, fields and message
 * boxes. Waiting code checks for input first and then sleeps in the machine's wait, looking again
 * each time it wakes. The mouse flag and the last minute drawn are kept in the shared program
 * values.
 */
#include "winkit/input.h"

#include "common/number_format.h"
#include "common/program_values.h"
#include "platform/machine.h"
#include "winkit/screen.h"

namespace {
platform::Machine& pc() { return platform::machine(); }
}  // namespace

void detect_mouse() {
    // A driver that answers the reset call is a mouse; none leaves the flag alone.
    if (pc().mouse.installed) program().mouse_present = pc().mouse.reset() == 0xFFFF;
}

bool mouse_present() { return program().mouse_present; }

void reset_mouse() { pc().mouse.reset(); }

bool kbhit() { return pc().key_waiting(); }

int getch() { return pc().read_key(); }

void wait_for_input(bool clock_on) {
    // The next minute serves as the deadline so that a caller's loop wakes in time to call
    // update_clock.
    pc().wait_for_input(clock_on ? pc().next_minute() : std::nullopt);
}

bool wait_for_input_until(std::optional<platform::SteadyTime> deadline) { return pc().wait_for_input(deadline); }

platform::MouseDriver::Status mouse_status() { return pc().mouse.status(); }

int mouse_left_presses() { return pc().mouse.left_presses(); }
int mouse_wheel_turns() { return pc().mouse.wheel_turns(); }

void free_pointer() {
    // Mouse positions count eight units to a text cell; with 80 columns the last one lies at 632.
    pc().mouse.set_horizontal_limits(0, (platform::VideoBuffer::kCols - 1) * 8);
    pc().mouse.set_vertical_limits(0, (platform::VideoBuffer::kRows - 1) * 8);
}

bool key_within(std::chrono::milliseconds time) {
    // The deadline is fixed once, so mouse movement that wakes the wait cannot lengthen it.
    const auto deadline = std::chrono::steady_clock::now() + time;
    while (!kbhit())
        if (!pc().wait_for_input(deadline)) return kbhit();
    return true;
}

int get_input_event() {
    if (!mouse_present()) return getch();
    pc().mouse.left_presses();  // presses made before the wait do not count
    for (;;) {
        const int presses = pc().mouse.left_presses();
        if (presses != 0) return presses == 1 ? 13 : -1;
        if (kbhit()) return getch();
        wait_for_input(false);
    }
}

void drop_second_code(int code) {
    // The kbhit test keeps getch from blocking when no second code is waiting.
    if (code == key::extended && kbhit()) getch();
}

int wait_for_one_key() {
    const int code = get_input_event();
    drop_second_code(code);
    return code;
}

// Hours 0 and 12 both reduce to 0 and are shown as 12: 0:05 gives "12:05 AM", 13:07 gives "1:07
// PM".
std::string format_clock(int hour, int minute) {
    const char* half = hour < 12 ? "AM" : "PM";
    int h = hour < 12 ? hour : hour - 12;
    if (h == 0) h = 12;
    return c_format("%d:%.2d %s", h, minute, half);
}

platform::LocalTime local_time() { return pc().local_time(); }

void update_clock() {
    const platform::LocalTime now = local_time();
    if (now.minute == program().clock_minute) return;
    // Clearing first matters when the text shrinks, as from "12:59 PM" to "1:00 PM".
    clear_region(4, 68, 4, 76);
    program().clock_minute = now.minute;
    put_text(4, 68, colours().menu_box, format_clock(now.hour, now.minute));
}
