// Keyboard, mouse and the clock tick. Every wait of the program goes through
// the machine's one wait, so nothing spins while idle.
#pragma once
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/mouse_driver.h"

// Key codes the kit acts on (extended keys arrive as 0 and then the second code).
namespace key {
constexpr int enter = 13;
constexpr int escape = 27;
constexpr int backspace = 8;
constexpr int extended = 0;
constexpr int f1 = 59;  // second codes
constexpr int up = 72;
constexpr int down = 80;
constexpr int left = 75;
constexpr int right = 77;
constexpr int home = 71;
constexpr int end = 79;
constexpr int page_up = 73;
constexpr int page_down = 81;
constexpr int back_tab = 15;  // Shift+Tab
constexpr int not_in_code_page = platform::kNotInCodePage;  // a character the screen cannot show
}  // namespace key

// Looks for a mouse driver; sets the program's mouse flag.
void detect_mouse();
bool mouse_present();
// Resets the driver, which also takes its pointer off the screen.
void reset_mouse();

// The C library's console input: is a key waiting; read one key code.
bool kbhit();
int getch();

// Waits for a key or a left click: 13 for a click, -1 for more than one
// press, else the key's first code (0 for an extended key, whose second code
// stays for the caller).
int get_input_event();

// A wait for "any key" that takes an extended key's second code with it, so
// that the second code cannot act as a letter in the menu or field that
// comes next; returns what get_input_event gave.
int wait_for_one_key();

// The same for a wait done elsewhere: code is what that wait returned.
void drop_second_code(int code);

// Waits for any input, until the clock tick should look again when clock_on.
void wait_for_input(bool clock_on);

// Waits for any input until the deadline (none: until input comes); false
// when the deadline passed first. For programs that pace frames of their own.
bool wait_for_input_until(std::optional<platform::SteadyTime> deadline);

// The mouse driver's state, and its count of left presses since the last
// look (which that look resets).
platform::MouseDriver::Status mouse_status();
int mouse_left_presses();
// The wheel's notches since the last look, down positive (a terminal's
// mouse has one; the program's own screens do not look).
int mouse_wheel_turns();
// Lets the pointer go anywhere on the screen again (a menu keeps it in its box).
void free_pointer();

// Waits until a key is waiting or the time is up; true when a key is waiting.
// Mouse input alone goes on waiting.
bool key_within(std::chrono::milliseconds time);

// Redraws the status panel's time when the minute changed.
void update_clock();

// DOS's date and time of day.
platform::LocalTime local_time();

// "%d:%.2d AM" / "%d:%.2d PM" on the 12-hour clock.
std::string format_clock(int hour, int minute);
