/*
 * Walks a colon-separated list from left to right and returns the first candidate that passes the
 * executable test.
 */
#include "platform/search_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool executable_file(const std::filesystem::path& candidate) {
    struct stat st {};
    if (::stat(candidate.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // AT_EACCESS asks with the effective user and group ids; plain access would use the real ones.
    return ::faccessat(AT_FDCWD, candidate.c_str(), X_OK, AT_EACCESS) == 0;
}

std::optional<std::filesystem::path> find_on_search_path(std::string_view name, std::string_view directories,
                                                         const std::filesystem::path& base) {
    for (;;) {
        const std::size_t colon = directories.find(':');
        const std::string_view entry = directories.substr(0, colon);
        // An absolute entry replaces base when joined, so "/usr/bin" stays itself while "bin"
        // lands under base.
        const std::filesystem::path dir = entry.empty() ? base : base / std::filesystem::path(entry);
        if (std::filesystem::path candidate = dir / name; executable_file(candidate)) return candidate;
        if (colon == std::string_view::npos) return std::nullopt;
        directories.remove_prefix(colon + 1);
    }
}

}  // namespace platform
