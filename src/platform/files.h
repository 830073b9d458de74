// Files in the working directory. Writes keep the file as the user had it:
// they go through a temporary file and a rename, so a program killed while
// writing never leaves half a file, and the file keeps its mode, its owner,
// its other names and the symbolic link that may lead to it. Links are
// followed only where the system's protected-links rule would follow them.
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
// flushed to disk, given the old file's mode and owner and renamed over it;
// temporaries left by a program killed earlier are removed first. A file the
// user may not write, anything but a regular file, or a link the rule
// refuses is not replaced. Where the directory forbids the rename, the file
// has other names (hard links) or its owner cannot be kept, a writable file
// is rewritten in place: the new bytes padded with blanks to the old length,
// flushed, then cut, so that at every moment the file reads as its old
// values or its new ones. False when nothing was written.
bool write_file_atomically(const std::filesystem::path& path, std::string_view bytes);

// Removes what programs killed while writing the file left beside it: our
// temporaries ("<file>.tmp-<pid>-XXXXXX", regular files of the user's)
// whose program has ended.
void remove_stale_temporaries(const std::filesystem::path& path);

// At most `bound` bytes from the start of the file, or nothing when it is
// not a regular file or cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& path, std::size_t bound = kReadBound);

// Whether anything stands at the path, readable or not (a dangling link does not count).
bool file_exists(const std::filesystem::path& path);

// Writes every byte to the descriptor, going on after a signal; false when
// it takes no more. Safe to call from a signal handler.
bool write_all(int fd, std::string_view bytes);

}  // namespace platform
