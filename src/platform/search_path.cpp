#include "platform/search_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {
namespace fs = std::filesystem;

// Owned by the user or root, and written by its owner alone.
bool kept_by_user_or_root(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    const bool owner = st.st_uid == ::geteuid() || st.st_uid == 0;
    return owner && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

fs::path folder_of(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

}  // namespace

bool executable_file(const fs::path& candidate) {
    struct stat st {};
    if (::stat(candidate.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return ::faccessat(AT_FDCWD, candidate.c_str(), X_OK, AT_EACCESS) == 0;
}

bool trusted_program(const fs::path& candidate) {
    if (!executable_file(candidate)) return false;
    std::error_code ec;
    const fs::path real = fs::canonical(candidate, ec);
    if (ec) return false;
    return kept_by_user_or_root(real) && kept_by_user_or_root(folder_of(real)) &&
           kept_by_user_or_root(folder_of(candidate));
}

std::optional<fs::path> find_on_search_path(std::string_view name, std::string_view directories, const fs::path& base,
                                            ProgramTest takes) {
    for (;;) {
        const std::size_t colon = directories.find(':');
        const std::string_view entry = directories.substr(0, colon);
        const fs::path dir = entry.empty() ? base : base / fs::path(entry);
        if (fs::path candidate = dir / name; takes(candidate)) return candidate;
        if (colon == std::string_view::npos) return std::nullopt;
        directories.remove_prefix(colon + 1);
    }
}

}  // namespace platform
