// Starting a child program and waiting for it, as DOS's spawn with a PATH
// search did: the name as given in the working directory first, then, when
// the name has no directory part, each directory of PATH.
#pragma once
#include <string>

namespace platform {

enum class StartResult { ran, not_found, no_memory, failed };

// Starts file with argv[0] = program_name and the inherited environment,
// waits for it to end (its exit code is not looked at). The terminal is
// handed to the child for the time it runs.
StartResult run_program(const std::string& file, const std::string& program_name);

// The user's command interpreter, standing in for command.com: $SHELL, else
// /bin/sh, as an interactive shell that is not a login shell.
StartResult run_command_interpreter();

// What a failed start reports, from the system's error number.
StartResult start_result_for_error(int error_number);

}  // namespace platform
