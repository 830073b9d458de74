// Replacing a file as careful editors do: at every moment the file holds its
// old values or its new ones, and it keeps its mode, its owner, its other
// names and the symbolic link that leads to it.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "platform/followed_links.h"

namespace platform {
namespace {
namespace fs = std::filesystem;

// Temporaries are named "<file>.tmp-<pid>-XXXXXX": the process id tells the
// temporary of a program still writing from one left by a program killed.
constexpr std::string_view kTempMark = ".tmp-";
constexpr std::size_t kRandomPart = 6;  // the XXXXXX of mkostemp

// The process that made a temporary, from the part of its name after the
// mark ("<pid>-XXXXXX", or "<pid>" as older versions named them); 0 when
// the name is not one of ours.
pid_t temporary_owner(std::string_view rest) {
    long pid = 0;
    std::size_t digits = 0;
    for (; digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9'; ++digits) {
        pid = pid * 10 + (rest[digits] - '0');
        if (pid > INT_MAX) return 0;
    }
    if (digits == 0) return 0;
    const std::string_view after = rest.substr(digits);
    if (!after.empty() && (after[0] != '-' || after.size() != 1 + kRandomPart)) return 0;
    return static_cast<pid_t>(pid);
}

bool process_alive(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// Only regular files of ours whose program is gone: another copy of the
// program may be writing at this moment.
void remove_temporaries_beside(const fs::path& target) {
    const std::string prefix = target.filename().string() + std::string(kTempMark);
    std::error_code ec;
    for (fs::directory_iterator it(target.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const pid_t owner = temporary_owner(std::string_view(name).substr(prefix.size()));
        if (owner <= 0 || (owner != ::getpid() && process_alive(owner))) continue;
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            ::unlink(it->path().c_str());
    }
}

// A new file beside the target, created exclusively: a name already taken
// (a link planted there included) is never opened. Removed again unless it
// was renamed over the target.
class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& target)
        : name_(target.string() + std::string(kTempMark) + std::to_string(::getpid()) + "-" +
                std::string(kRandomPart, 'X')) {
        fd_ = ::mkostemp(name_.data(), O_CLOEXEC);
        if (fd_ < 0) name_.clear();
    }
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!name_.empty()) ::unlink(name_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool created() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }
    bool rename_over(const fs::path& target) {
        if (::rename(name_.c_str(), target.c_str()) != 0) return false;
        name_.clear();
        return true;
    }

private:
    std::string name_;
    int fd_ = -1;
};

// The mode a plain create would give: the user's umask applies.
mode_t new_file_mode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The old file's owner and mode; false when the system does not let the
// new file have that owner. A group the user does not belong to is let go,
// and the set-group-id bit with it, as chown drops it.
bool take_over_attributes(int fd, const struct stat& old) {
    if (old.st_uid != ::geteuid() && ::fchown(fd, old.st_uid, static_cast<gid_t>(-1)) != 0) return false;
    const bool group_kept = old.st_gid == ::getegid() || ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
    mode_t mode = old.st_mode & 07777;
    if (!group_kept) mode &= ~static_cast<mode_t>(S_ISGID);
    ::fchmod(fd, mode);
    return true;
}

// The directory refuses new or renamed entries (no write permission, an
// immutable or sticky directory), while the file itself may be writable.
bool directory_refused(int error) { return error == EACCES || error == EPERM; }

// The new bytes over the old, blanks to the old length behind them: the
// readers of our files pass over blanks, so the file reads as the new values
// from the one write that puts them there. The first write carries a whole
// read's worth of blanks; an old file longer still (not one of ours) gets
// the rest of its blanks after it.
bool write_padded(int fd, std::string_view bytes, off_t old_size) {
    const auto old_length = static_cast<std::size_t>(old_size);
    std::string first(bytes);
    first.resize(std::max(first.size(), std::min(old_length, first.size() + kReadBound)), ' ');
    if (!write_all(fd, first)) return false;
    const std::string blanks(kReadBound, ' ');
    for (std::size_t done = first.size(); done < old_length;) {
        const std::size_t piece = std::min(blanks.size(), old_length - done);
        if (!write_all(fd, std::string_view(blanks).substr(0, piece))) return false;
        done += piece;
    }
    return true;
}

// The way to save a file that a rename would not keep as it is (its
// directory closed to us, other names, an owner we cannot give). Padded,
// flushed, then cut: a program killed at any point leaves the old values or
// the new ones.
bool rewrite_in_place(const fs::path& target, std::string_view bytes) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && write_padded(fd, bytes, st.st_size) &&
              ::fsync(fd) == 0 && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    return ok;
}

// The rename itself reaches the disk only with its directory.
void sync_directory(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void remove_stale_temporaries(const fs::path& path) {
    if (const std::optional<fs::path> target = followed_path(path)) remove_temporaries_beside(*target);
}

bool write_file_atomically(const fs::path& path, std::string_view bytes) {
    const std::optional<fs::path> target = followed_path(path);
    if (!target) return false;
    struct stat old {};
    const bool exists = ::lstat(target->c_str(), &old) == 0;
    if (exists && (!S_ISREG(old.st_mode) || ::faccessat(AT_FDCWD, target->c_str(), W_OK, AT_EACCESS) != 0))
        return false;
    remove_temporaries_beside(*target);
    // A rename would leave the other names with the old values.
    if (exists && old.st_nlink > 1) return rewrite_in_place(*target, bytes);

    TemporaryFile temp(*target);
    if (!temp.created()) return exists && directory_refused(errno) && rewrite_in_place(*target, bytes);
    if (exists && !take_over_attributes(temp.fd(), old)) return rewrite_in_place(*target, bytes);
    if (!exists) ::fchmod(temp.fd(), new_file_mode());
    if (!write_all(temp.fd(), bytes) || ::fsync(temp.fd()) != 0 || !temp.close()) return false;
    if (!temp.rename_over(*target)) return exists && directory_refused(errno) && rewrite_in_place(*target, bytes);
    sync_directory(target->parent_path());
    return true;
}

}  // namespace platform
