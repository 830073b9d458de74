/*
 * Backend events update the position, buttons and counters that the driver functions read. Reading
 * the press or wheel count clears it, and new limits pull the position inside at once.
 */
#include "platform/mouse_driver.h"

#include <algorithm>

namespace platform {

int MouseDriver::reset() {
    pointer_visible_ = false;
    min_x_ = 0, max_x_ = 639, min_y_ = 0, max_y_ = 199;
    left_presses_ = 0;
    wheel_ = 0;
    clamp();
    return installed ? 0xFFFF : 0;
}

int MouseDriver::left_presses() {
    const int n = left_presses_;
    left_presses_ = 0;
    return n;
}

int MouseDriver::wheel_turns() {
    const int n = wheel_;
    wheel_ = 0;
    return n;
}

void MouseDriver::set_horizontal_limits(int min_x, int max_x) {
    // Swapped limits are put in order, since std::clamp needs a low bound no greater than its high
    // one.
    min_x_ = std::min(min_x, max_x), max_x_ = std::max(min_x, max_x);
    clamp();
}

void MouseDriver::set_vertical_limits(int min_y, int max_y) {
    min_y_ = std::min(min_y, max_y), max_y_ = std::max(min_y, max_y);
    clamp();
}

void MouseDriver::set_text_pointer(int screen_mask, int pointer_mask) {
    screen_mask_ = screen_mask;
    pointer_mask_ = pointer_mask;
}

void MouseDriver::move_to(int x, int y) {
    // Judged before clamp: with x limits 80 to 160, x = 200 is stored as 160 yet counts as outside
    // for the next left press.
    within_limits_ = x >= min_x_ && x <= max_x_ && y >= min_y_ && y <= max_y_;
    x_ = x, y_ = y;
    clamp();
}

void MouseDriver::press(int button) {
    buttons_ |= 1 << button;
    if (button == 0) {
        ++left_presses_;
        left_press_within_limits_ = within_limits_;
    }
}

void MouseDriver::release(int button) { buttons_ &= ~(1 << button); }

void MouseDriver::clamp() {
    x_ = std::clamp(x_, min_x_, max_x_);
    y_ = std::clamp(y_, min_y_, max_y_);
}

}  // namespace platform
