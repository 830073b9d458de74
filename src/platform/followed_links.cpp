#include "platform/followed_links.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {
namespace fs = std::filesystem;

constexpr int kMostLinks = 40;  // as many as the system follows

// The link is the user's, or its folder is not a shared sticky one, or the
// folder's owner made it.
bool may_follow(const fs::path& link, const struct stat& link_status) {
    if (link_status.st_uid == ::geteuid()) return true;
    struct stat folder {};
    const fs::path parent = link.parent_path().empty() ? fs::path(".") : link.parent_path();
    if (::stat(parent.c_str(), &folder) != 0) return false;
    const mode_t shared_sticky = S_ISVTX | S_IWOTH;
    if ((folder.st_mode & shared_sticky) != shared_sticky) return true;
    return folder.st_uid == link_status.st_uid;
}

}  // namespace

std::optional<fs::path> followed_path(fs::path path) {
    for (int i = 0; i < kMostLinks; ++i) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? std::optional(path) : std::nullopt;
        if (!S_ISLNK(st.st_mode)) return path;
        if (!may_follow(path, st)) return std::nullopt;
        std::error_code ec;
        const fs::path next = fs::read_symlink(path, ec);
        if (ec) return std::nullopt;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return std::nullopt;
}

}  // namespace platform
