#include "platform/terminal/program_location.h"

#ifndef SOLVARIUM_COMPANIONS_FROM_BINARY
#error "SOLVARIUM_COMPANIONS_FROM_BINARY is defined by the build"
#endif

namespace platform {

std::filesystem::path binary_directory() {
    std::error_code ec;
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || binary.empty()) return {};
    return binary.parent_path();
}

std::filesystem::path installed_companion_directory() {
    const std::filesystem::path folder = binary_directory();
    if (folder.empty()) return {};
    return (folder / SOLVARIUM_COMPANIONS_FROM_BINARY).lexically_normal();
}

}  // namespace platform
