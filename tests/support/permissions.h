// File permissions as an ordinary user meets them, for tests that run as
// the superuser too: a mode-000 file cannot be read, a read-only directory
// takes no new names.
#pragma once
#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

namespace test_support {

// Powers of the superuser set aside for the object's lifetime; an ordinary
// user has none to set aside.
class CapabilitiesSetAside {
public:
    explicit CapabilitiesSetAside(unsigned mask) {
        if (::geteuid() != 0 || ::syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        reduced[0].effective &= ~mask;
        active_ = ::syscall(SYS_capset, &header_, reduced) == 0;
    }
    ~CapabilitiesSetAside() {
        if (active_) ::syscall(SYS_capset, &header_, saved_);
    }
    CapabilitiesSetAside(const CapabilitiesSetAside&) = delete;
    CapabilitiesSetAside& operator=(const CapabilitiesSetAside&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool active_ = false;
};

// The power to read, write and search past file permissions.
class PermissionsApply : public CapabilitiesSetAside {
public:
    PermissionsApply() : CapabilitiesSetAside((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH)) {}
};

// The power to give a file to another user, as an ordinary user lacks it.
class OwnersKept : public CapabilitiesSetAside {
public:
    OwnersKept() : CapabilitiesSetAside(1u << CAP_CHOWN) {}
};

// Makes a directory refuse new, renamed and deleted entries for everyone:
// through its permissions for ordinary users, through the immutable flag for
// the superuser, whom permissions do not stop. The files inside stay as
// writable as they were.
class LockedDirectory {
public:
    explicit LockedDirectory(std::filesystem::path dir) : dir_(std::move(dir)) {
        if (::geteuid() != 0) {
            std::filesystem::permissions(dir_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        } else {
            set_immutable(true);
        }
    }
    ~LockedDirectory() {
        if (::geteuid() != 0) std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
        else set_immutable(false);
    }
    LockedDirectory(const LockedDirectory&) = delete;
    LockedDirectory& operator=(const LockedDirectory&) = delete;

    // Whether creating a file in it really fails here.
    bool holds() const {
        const std::filesystem::path probe = dir_ / "probe";
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) return true;
        ::close(fd);
        ::unlink(probe.c_str());
        return false;
    }

private:
    void set_immutable(bool on) const {
        const int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
    }

    std::filesystem::path dir_;
};

}  // namespace test_support
