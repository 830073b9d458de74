// The system's print spooler (lp) standing in for the PC's parallel port and
// printer device.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The spooler along a PATH-style list; none means the printer is not ready.
std::optional<std::filesystem::path> find_spooler(std::string_view search_path);

// Sends the bytes as they are; false when the spooler refused the job.
bool spool(const std::filesystem::path& spooler, const std::string& bytes);

}  // namespace platform
