// Stand-in for the PC mouse driver (interrupt 33h). Backends feed it with
// positions and button changes; the kit calls the driver functions.
// Positions are pixels of a 640x200 virtual screen: column * 8, row * 8.
#pragma once

namespace platform {

class MouseDriver {
public:
    struct Status {
        int buttons = 0;  // bit 0 left, bit 1 right
        int x = 0;
        int y = 0;
    };

    // Whether a pointing device is there at all (set by the backend).
    bool installed = false;

    // Function 0: reset; 0xFFFF when installed, else 0. Hides the pointer and
    // undoes the limits.
    int reset();
    void show_pointer() { pointer_visible_ = true; }    // function 1
    void hide_pointer() { pointer_visible_ = false; }   // function 2
    Status status() const { return {buttons_, x_, y_}; }  // function 3
    int left_presses();                                 // function 5, BX = 0
    void set_horizontal_limits(int min_x, int max_x);   // function 7
    void set_vertical_limits(int min_y, int max_y);     // function 8
    void set_text_pointer(int screen_mask, int pointer_mask);  // function 10

    bool pointer_visible() const { return pointer_visible_; }
    int screen_mask() const { return screen_mask_; }
    int pointer_mask() const { return pointer_mask_; }

    // Not a PC driver function: whether the device was inside the pointer
    // limits at the last left press. The PC's pointer could not leave them;
    // a terminal's can, and a click beside a menu's box is no choice.
    bool last_left_press_within_limits() const { return left_press_within_limits_; }

    // Not a PC driver function either: the wheel's notches since the last
    // look (which resets them), down positive. The PC's mouse had no wheel;
    // only programs that ask see it.
    int wheel_turns();

    // Backend side: the device moved or a button changed.
    void move_to(int x, int y);
    void press(int button);    // 0 left, 1 right
    void release(int button);
    void turn_wheel(int notches) { wheel_ += notches; }

private:
    void clamp();
    int x_ = 0, y_ = 0, buttons_ = 0, left_presses_ = 0, wheel_ = 0;
    int min_x_ = 0, max_x_ = 639, min_y_ = 0, max_y_ = 199;
    bool within_limits_ = true, left_press_within_limits_ = true;
    bool pointer_visible_ = false;
    int screen_mask_ = 0x77FF, pointer_mask_ = 0x7700;
};

}  // namespace platform
