// A whole program on the user's terminal: the machine set up before it
// runs, and the terminal given back however it ends.
#pragma once
#include <functional>
#include <string_view>

#include "platform/terminal/terminal_machine.h"

namespace platform {

// Runs program on a terminal machine and returns the exit code it ends with
// (its return value, or the code of a ProgramExit). Without a terminal, or
// after an internal error, the reason goes to the standard error stream,
// prefixed with name, once the terminal is the user's again; the code is 1.
int run_on_terminal(std::string_view name, const std::function<int()>& program, const TerminalOptions& options = {});

}  // namespace platform
