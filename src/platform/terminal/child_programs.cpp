#include "platform/terminal/child_programs.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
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

StartResult start_and_wait(const ProgramStart& start, const std::filesystem::path& directory) {
    SpawnSetup setup;
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int sig : {SIGINT, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU, SIGPIPE, SIGCHLD, SIGHUP, SIGTERM, SIGWINCH})
        sigaddset(&defaults, sig);
    sigset_t no_mask;
    sigemptyset(&no_mask);
    ::posix_spawnattr_setsigdefault(&setup.attributes, &defaults);
    ::posix_spawnattr_setsigmask(&setup.attributes, &no_mask);
    ::posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    const std::string here = directory.string();
    ::posix_spawn_file_actions_addchdir_np(&setup.actions, here.c_str());
    // The child gets the standard streams only, never our terminal or wake-up pipe.
    ::posix_spawn_file_actions_addclosefrom_np(&setup.actions, 3);

    std::string name = start.name;
    char* argv[] = {name.data(), nullptr};
    int error = 0;
    {
        // While the child has the terminal, the keys that raise signals are its
        // own: we ignore them, as system() does; the child gets them in their
        // default form.
        const SignalsIgnored signals({SIGINT, SIGQUIT, SIGTSTP});
        const ForegroundKept foreground;
        pid_t child = 0;
        // An ending signal that comes as the child starts waits until the
        // child is known, so that the child ends with us.
        sigset_t endings, before;
        sigemptyset(&endings);
        sigaddset(&endings, SIGTERM);
        sigaddset(&endings, SIGHUP);
        ::sigprocmask(SIG_BLOCK, &endings, &before);
        error = ::posix_spawn(&child, start.file.c_str(), &setup.actions, &setup.attributes, argv, environ);
        const int handle = error == 0 ? open_process_handle(child) : -1;
        if (error == 0) hand_ending_signals_to(child, handle);
        ::sigprocmask(SIG_SETMASK, &before, nullptr);
        if (error == 0) {
            wait_for_child(child);
            hand_ending_signals_to(0, -1);
        }
        if (handle >= 0) ::close(handle);
    }
    if (error == 0) return StartResult::ran;
    // The file was there a moment ago: "no such file" now means its interpreter is missing.
    if (error == ENOENT) return StartResult::failed;
    return start_result_for_error(error);
}

}  // namespace platform
