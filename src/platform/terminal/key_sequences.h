// What the escape sequences of xterm, tmux/screen, rxvt and the Linux
// console mean, as PC keys and mouse reports.
#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "platform/terminal/key_decoder.h"

namespace platform {

// Numbers of a control sequence's parameter text ("1;5" -> {1, 5}); an empty
// field counts as 0.
std::vector<int> sequence_numbers(std::string_view parameters);

// ESC [ parameters final. No value for sequences that are not keys.
std::optional<KeyPress> csi_key(std::string_view parameters, char final_byte);

// ESC O [modifier] final (application cursor keys, F1-F4, keypad).
std::optional<KeyPress> ss3_key(std::string_view parameters, char final_byte);

// ESC [ [ A..E, the Linux console's F1-F5.
std::optional<KeyPress> linux_console_key(char final_byte);

// ESC [ < b ; x ; y M/m, xterm's SGR mouse report.
std::optional<MouseReport> sgr_mouse_report(std::string_view parameters, char final_byte);

// ESC [ M b x y, the old X10 mouse report (three raw bytes, each plus 32).
std::optional<MouseReport> x10_mouse_report(unsigned char b, unsigned char x, unsigned char y);

}  // namespace platform
