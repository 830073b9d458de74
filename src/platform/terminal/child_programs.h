// The real start of a child program: spawned in a directory, waited for, and
// given the terminal's signals and foreground for the time it runs.
#pragma once
#include <filesystem>

#include "platform/machine.h"

namespace platform {

// Starts start.file in directory and waits for it (its exit code is not
// looked at). The caller hands the terminal over before and takes it back after.
StartResult start_and_wait(const ProgramStart& start, const std::filesystem::path& directory);

// What a failed start reports, from the system's error number.
StartResult start_result_for_error(int error_number);

}  // namespace platform
