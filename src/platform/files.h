// Files in the working directory. Writes keep the file as the user had it:
// they go through a temporary file and a rename, so a program killed while
// writing never leaves half a file, and the file keeps its mode, its owner
// and the symbolic link that may lead to it.
#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Our files hold about a hundred bytes; reading more would only cost memory
// and time on a file that is not ours.
inline constexpr std::size_t kReadBound = 64 * 1024;

// Replaces the file's contents with bytes. The temporary file is created
// beside the real file (a symbolic link is followed, and stays), written,
// flushed to disk, given the old file's mode (and owner where allowed) and
// renamed over it; temporaries left by a program killed earlier are removed
// first. A file the user may not write, or anything but a regular file, is
// not replaced. Where the directory forbids the rename but the file may be
// written, the file is rewritten in place. False when nothing was written.
bool write_file_atomically(const std::filesystem::path& path, std::string_view bytes);

// At most `bound` bytes from the start of the file, or nothing when it is
// not a regular file or cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& path, std::size_t bound = kReadBound);

// Whether anything stands at the path, readable or not (a dangling link does not count).
bool file_exists(const std::filesystem::path& path);

// Writes every byte to the descriptor, going on after a signal; false when
// it takes no more. Safe to call from a signal handler.
bool write_all(int fd, std::string_view bytes);

}  // namespace platform
