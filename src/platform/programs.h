// Starting a child program and waiting for it, as DOS's spawn with a PATH
// search did: the name as given in the working directory first, then, when
// the name has no directory part, each directory of PATH, taking only files
// that nobody but the user or root can have put there. Companions are then
// looked for in the folder they were installed in, and beside the binary.
#pragma once
#include <string>

#include "platform/program_start.h"

namespace platform::dos {

// Starts a companion with argv[0] = program_name and the inherited
// environment, waits for it to end (its exit code is not looked at).
StartResult run_program(const std::string& file, const std::string& program_name);

// The user's command interpreter, standing in for command.com: $SHELL, else
// /bin/sh, as an interactive shell that is not a login shell.
StartResult run_command_interpreter();

}  // namespace platform::dos
