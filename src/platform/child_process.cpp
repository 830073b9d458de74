/*
 * Finds a program file along a search path and holds two scoped helpers for starting it. The
 * constructors set up spawn settings or ignore signals, and the destructors undo that, so early
 * returns need no cleanup of their own.
 */
#include "platform/child_process.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool executable_file(const std::filesystem::path& candidate) {
    struct stat st {};
    // Directories often carry execute permission too, so the file type is checked first; stat
    // follows links, so a link to a program counts.
    if (::stat(candidate.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return ::faccessat(AT_FDCWD, candidate.c_str(), X_OK, AT_EACCESS) == 0;
}

std::optional<std::filesystem::path> find_on_search_path(std::string_view name, std::string_view directories,
                                                         const std::filesystem::path& base) {
    for (;;) {
        const std::size_t colon = directories.find(':');
        const std::string_view entry = directories.substr(0, colon);
        // Joining an absolute entry replaces the base altogether, so only relative entries are
        // taken from it.
        const std::filesystem::path dir = entry.empty() ? base : base / std::filesystem::path(entry);
        if (std::filesystem::path candidate = dir / name; executable_file(candidate)) return candidate;
        // Tested after the entry was tried, so the last one counts; an empty list is one empty
        // entry and searches the base alone.
        if (colon == std::string_view::npos) return std::nullopt;
        directories.remove_prefix(colon + 1);
    }
}

SpawnSetup::SpawnSetup() {
    ::posix_spawnattr_init(&attributes);
    ::posix_spawn_file_actions_init(&actions);
}

SpawnSetup::~SpawnSetup() {
    ::posix_spawn_file_actions_destroy(&actions);
    ::posix_spawnattr_destroy(&attributes);
}

SignalsIgnored::SignalsIgnored(std::initializer_list<int> signals) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    saved_.reserve(signals.size());
    for (const int sig : signals) {
        struct sigaction before {};
        ::sigaction(sig, &ignore, &before);
        saved_.emplace_back(sig, before);
    }
}

SignalsIgnored::~SignalsIgnored() {
    // Undone in reverse, so a signal listed twice ends with its first saved handling, not with
    // "ignore".
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) ::sigaction(it->first, &it->second, nullptr);
}

}  // namespace platform
