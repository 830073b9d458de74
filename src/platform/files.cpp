#include "platform/files.h"

#include "platform/followed_links.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::optional<std::string> read_file(const std::filesystem::path& path, std::size_t bound) {
    // Opened without waiting, then judged by what was opened: a pipe or
    // device in the file's place could keep the program waiting for ever,
    // and a directory cannot be read. The links are followed by our rule,
    // and the file they lead to must not turn into a link meanwhile.
    const std::optional<std::filesystem::path> target = followed_path(path);
    if (!target) return std::nullopt;
    const int fd = ::open(target->c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<std::string> text;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        std::string bytes;
        char chunk[4096];
        bool failed = false;
        while (bytes.size() < bound) {
            const ssize_t n = ::read(fd, chunk, std::min(sizeof chunk, bound - bytes.size()));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                failed = n < 0;
                break;
            }
            bytes.append(chunk, static_cast<std::size_t>(n));
        }
        if (!failed) text = std::move(bytes);
    }
    ::close(fd);
    return text;
}

bool file_exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace platform
