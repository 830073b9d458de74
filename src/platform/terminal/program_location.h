// Where the running program was installed, found from its own binary, so
// that an install under any prefix, or an unpacked package, needs no setting.
#pragma once
#include <filesystem>

namespace platform {

// The folder the running binary is in; empty when it cannot be found.
std::filesystem::path binary_directory();

// The folder of the companions installed with the program (lib/solvarium
// beside its bin/); empty when the binary cannot be found.
std::filesystem::path installed_companion_directory();

}  // namespace platform
