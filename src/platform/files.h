// Files by their full path, for the backends and the DOS file services.
// Writes go through a temporary file and a rename, so a program killed while
// writing never leaves half a file.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

bool write_file_atomically(const std::filesystem::path& path, std::string_view bytes);

// The whole file, or nothing when it is not a regular file or cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& path);

// Writes every byte to the descriptor, going on after a signal; false when
// it takes no more. Safe to call from a signal handler.
bool write_all(int fd, std::string_view bytes);

}  // namespace platform
