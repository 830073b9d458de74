// The program's files, by name, in DOS's current directory: the machine's
// working directory. Writes go through a temporary file and a rename, so a
// program killed while writing never leaves half a file.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace platform::dos {

// The file up to bound bytes, or nothing when it is not a regular file or
// cannot be read.
std::optional<std::string> read_file(std::string_view name, std::size_t bound = kReadBound);
bool write_file(std::string_view name, std::string_view bytes);
bool file_exists(std::string_view name);
// Clears away the temporaries that programs killed while writing the file left.
void remove_stale_temporaries(std::string_view name);
// A file already gone counts as deleted; false only when the deletion is refused.
bool delete_file(std::string_view name);

// The directory in full, as the status panel shows it.
std::string current_directory();

}  // namespace platform::dos
