// The real backend: the stand-in PC shown in the user's terminal.
#pragma once
#include <memory>

#include "platform/machine.h"

namespace platform {

// Opens /dev/tty and sets the terminal up; throws std::runtime_error when
// there is no terminal to run in.
std::unique_ptr<Machine> make_terminal_machine();

}  // namespace platform
