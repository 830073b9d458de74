#include "platform/terminal/child_process.h"

#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace platform {
namespace {

// True once the child has been reaped (or is no child of ours any more).
bool reaped(pid_t child, int& status, int flags) {
    for (;;) {
        const pid_t done = ::waitpid(child, &status, flags);
        if (done == child) return true;
        if (done == 0) return false;
        if (errno != EINTR) {
            status = 0;
            return true;
        }
    }
}

}  // namespace

long monotonic_milliseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

int open_process_handle(pid_t child) { return static_cast<int>(::syscall(SYS_pidfd_open, child, 0)); }

std::optional<int> wait_within(pid_t child, int handle, long milliseconds) {
    int status = 0;
    if (handle < 0) {
        reaped(child, status, 0);
        return status;
    }
    const long give_up = monotonic_milliseconds() + milliseconds;
    for (;;) {
        if (reaped(child, status, WNOHANG)) return status;
        const long left = give_up - monotonic_milliseconds();
        if (left <= 0) return std::nullopt;
        pollfd ended{handle, POLLIN, 0};
        ::poll(&ended, 1, static_cast<int>(left));
    }
}

void reset_signals_for_program() {
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    sigemptyset(&default_action.sa_mask);
    for (int sig : {SIGINT, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU, SIGPIPE, SIGCHLD, SIGHUP, SIGTERM, SIGWINCH})
        ::sigaction(sig, &default_action, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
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
    // Restored backwards, so a signal listed twice ends with its first saved handler, not the
    // SIG_IGN saved second.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) ::sigaction(it->first, &it->second, nullptr);
}

}  // namespace platform
