#include "platform/dos_files.h"

#include <filesystem>

#include "platform/files.h"
#include "platform/machine.h"

namespace platform::dos {

std::optional<std::string> read_file(std::string_view name, std::size_t bound) {
    return platform::read_file(machine().file(name), bound);
}

bool is_regular_file(std::string_view name) {
    std::error_code ec;
    return std::filesystem::is_regular_file(machine().file(name), ec);
}

bool write_file(std::string_view name, std::string_view bytes) {
    return write_file_atomically(machine().file(name), bytes);
}

bool file_exists(std::string_view name) {
    std::error_code ec;
    return std::filesystem::exists(machine().file(name), ec);
}

bool delete_file(std::string_view name) {
    std::error_code ec;
    std::filesystem::remove(machine().file(name), ec);
    return !ec;
}

std::vector<std::string> file_names() {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(machine().working_directory(), ec);
    if (ec) return names;
    for (const auto& entry : it)
        if (entry.is_regular_file(ec)) names.push_back(entry.path().filename().string());
    return names;
}

std::string current_directory() { return machine().working_directory().string(); }

}  // namespace platform::dos
