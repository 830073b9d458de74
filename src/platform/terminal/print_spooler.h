// The system's print spooler (lp) standing in for the PC's parallel port and
// printer device.
#pragma once
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The spooler along a PATH-style list; none means the printer is not ready.
std::optional<std::filesystem::path> find_spooler(std::string_view search_path);

// How long a spooler may take to queue a job before it counts as stuck.
inline constexpr std::chrono::milliseconds kSpoolerWait{10'000};

// Sends the bytes as they are; false when the spooler refused the job or
// had not ended within the wait (it is then stopped for good). The spooler
// gets the job on its standard input and no other descriptor of ours.
bool spool(const std::filesystem::path& spooler, const std::string& bytes,
           std::chrono::milliseconds wait = kSpoolerWait);

}  // namespace platform
