#include "platform/dos_files.h"

#include <filesystem>

#include "platform/files.h"
#include "platform/machine.h"

namespace platform::dos {

std::optional<std::string> read_file(std::string_view name, std::size_t bound) {
    return platform::read_file(machine().file(name), bound);
}

bool write_file(std::string_view name, std::string_view bytes) {
    return write_file_atomically(machine().file(name), bytes);
}

void remove_stale_temporaries(std::string_view name) { platform::remove_stale_temporaries(machine().file(name)); }

bool file_exists(std::string_view name) { return platform::file_exists(machine().file(name)); }

bool delete_file(std::string_view name) {
    std::error_code ec;
    // Removing a missing file sets no error, so the result rests on the error code, not on the
    // return value.
    std::filesystem::remove(machine().file(name), ec);
    return !ec;
}

std::string current_directory() { return machine().working_directory().string(); }

}  // namespace platform::dos
