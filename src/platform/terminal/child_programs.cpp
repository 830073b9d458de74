#include "platform/terminal/child_programs.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/terminal/child_process.h"
#include "platform/terminal/terminal_session.h"

extern char** environ;

namespace platform {
namespace {

// A child with job control of its own (an interactive shell) makes its jobs
// the terminal's foreground; one that dies without handing it back leaves us
// in the background, where the next key we read fails. We had the terminal
// before it started, so we take it back.
class ForegroundKept {
public:
    ForegroundKept() : tty_(::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC)) {
        if (tty_ >= 0 && ::tcgetpgrp(tty_) != ::getpgrp()) forget();  // not ours to take back
    }
    ~ForegroundKept() {
        if (tty_ < 0) return;
        if (::tcgetpgrp(tty_) != ::getpgrp()) {
            // Asked from the background, the terminal would stop us with SIGTTOU.
            const SignalsIgnored quiet({SIGTTOU});
            ::tcsetpgrp(tty_, ::getpgrp());
        }
        forget();
    }
    ForegroundKept(const ForegroundKept&) = delete;
    ForegroundKept& operator=(const ForegroundKept&) = delete;

private:
    void forget() {
        ::close(tty_);
        tty_ = -1;
    }
    int tty_;
};

void wait_for_child(pid_t child) {
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(child, &status, WUNTRACED);
        if (done == -1) {
            if (errno == EINTR) continue;
            return;  // nothing left to wait for
        }
        // Nobody else would wake a child stopped by Ctrl+Z, and we would wait
        // for ever. The key stopped everything it started as well (they share
        // our process group), and they are woken with it.
        if (WIFSTOPPED(status)) {
            ::killpg(::getpgrp(), SIGCONT);
            continue;
        }
        return;
    }
}


}  // namespace

StartResult start_result_for_error(int error_number) {
    switch (error_number) {
        case ENOENT:
        case ENOTDIR:
        case EACCES:
        case EISDIR:
        case ENAMETOOLONG:
        case ELOOP:
            return StartResult::not_found;
        case ENOMEM:
        case EAGAIN:
            return StartResult::no_memory;
        default:
            return StartResult::failed;
    }
}

namespace {

// In the new process: the terminal's signals in their default form, nothing
// blocked, the standard streams only (never our terminal or wake-up pipe),
// the directory, the program. What went wrong goes back on `report`.
[[noreturn]] void become_child(const ProgramStart& start, char* name, const std::string& directory, int report) {
    int error = 0;
    if (::chdir(directory.c_str()) != 0) {
        error = errno;
    } else {
        ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
        reset_signals_for_program();
        char* argv[] = {name, nullptr};
        ::execve(start.file.c_str(), argv, environ);
        error = errno;
    }
    [[maybe_unused]] const ssize_t told = ::write(report, &error, sizeof error);
    ::_exit(127);
}

// What the child said before its program took over: 0 when it did.
int start_error(int report) {
    int error = 0;
    while (::read(report, &error, sizeof error) < 0 && errno == EINTR) {
    }
    return error;
}

}  // namespace

StartResult start_and_wait(const ProgramStart& start, const std::filesystem::path& directory) {
    const std::string here = directory.string();
    std::string name = start.name;
    int error = 0;
    {
        // While the child has the terminal, the keys that raise signals are its
        // own: we ignore them, as system() does; the child gets them in their
        // default form.
        const SignalsIgnored signals({SIGINT, SIGQUIT, SIGTSTP});
        const ForegroundKept foreground;
        // An ending signal that comes as the child starts waits until the
        // child is known, so that the child ends with us.
        sigset_t endings, before;
        sigemptyset(&endings);
        sigaddset(&endings, SIGTERM);
        sigaddset(&endings, SIGHUP);
        ::sigprocmask(SIG_BLOCK, &endings, &before);
        // A fork, not a spawn: a spawned child borrows our memory until its
        // program takes over, and one stopped by Ctrl+Z just then would hold
        // us for good; a forked one is woken like any stopped child.
        int report[2] = {-1, -1};
        pid_t child = -1;
        if (::pipe2(report, O_CLOEXEC) != 0) {
            error = errno;
        } else {
            child = ::fork();
            if (child == 0) become_child(start, name.data(), here, report[1]);
            if (child < 0) error = errno;
            ::close(report[1]);
        }
        const int handle = child > 0 ? open_process_handle(child) : -1;
        if (child > 0) hand_ending_signals_to(child, handle);
        ::sigprocmask(SIG_SETMASK, &before, nullptr);
        if (child > 0) {
            wait_for_child(child);
            hand_ending_signals_to(0, -1);
            error = start_error(report[0]);  // the child is gone: no wait
        }
        if (report[0] >= 0) ::close(report[0]);
        if (handle >= 0) ::close(handle);
    }
    if (error == 0) return StartResult::ran;
    // The file was there a moment ago: "no such file" now means its interpreter is missing.
    if (error == ENOENT) return StartResult::failed;
    return start_result_for_error(error);
}

}  // namespace platform
