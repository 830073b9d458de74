// The real backend: the stand-in PC shown in the user's terminal.
#pragma once
#include <memory>

#include "platform/machine.h"

namespace platform {

// What a program asks of the terminal beyond what every program gets.
struct TerminalOptions {
    bool report_all_mouse_motion = false;  // a move without a button held is input too
};

// Opens /dev/tty and sets the terminal up; throws std::runtime_error when
// there is no terminal to run in.
std::unique_ptr<Machine> make_terminal_machine(const TerminalOptions& options = {});

}  // namespace platform
