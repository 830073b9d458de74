#include "platform/terminal/print_spooler.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files.h"
#include "platform/search_path.h"
#include "platform/terminal/child_process.h"

extern char** environ;

namespace platform {

namespace {

// In the new process: the job on standard input; whatever the spooler says
// back ("request id is ...") kept off the program's screen; no other
// descriptor of ours; a process group of its own, so that the terminal's
// keys never reach it.
[[noreturn]] void become_spooler(const std::filesystem::path& spooler, int job) {
    ::setpgid(0, 0);
    const int null = ::open("/dev/null", O_WRONLY);
    if (::dup2(job, 0) < 0 || null < 0 || ::dup2(null, 1) < 0 || ::dup2(null, 2) < 0) ::_exit(127);
    ::close_range(3, ~0U, 0);
    reset_signals_for_program();
    char name[] = "lp";
    char* argv[] = {name, nullptr};
    ::execve(spooler.c_str(), argv, environ);
    ::_exit(127);
}

}  // namespace

std::optional<std::filesystem::path> find_spooler(std::string_view search_path) {
    return find_on_search_path("lp", search_path, {});
}

bool spool(const std::filesystem::path& spooler, const std::string& bytes, std::chrono::milliseconds wait) {
    int pipe_fds[2];
    if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return false;
    const int read_end = pipe_fds[0], write_end = pipe_fds[1];

    // A fork, not a spawn, as for the companions: a spawned child borrows our
    // memory until its program takes over, and one stopped by Ctrl+Z just
    // then would hold us for good; a forked one is killed at the bound.
    // Every signal waits while the two part, so that none meets our handlers
    // in the child.
    sigset_t all, before;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &before);
    const pid_t child = ::fork();
    if (child == 0) become_spooler(spooler, read_end);
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    ::close(read_end);
    if (child < 0) {
        ::close(write_end);
        return false;
    }
    ::setpgid(child, child);  // as the child does itself: whichever comes first
    const int handle = open_process_handle(child);

    bool written = false;
    {
        // Writing to a spooler that has already gone must not end the program.
        // The list is far smaller than a pipe holds: the write never waits.
        const SignalsIgnored quiet({SIGPIPE});
        written = write_all(write_end, bytes);
        ::close(write_end);
    }
    std::optional<int> status = wait_within(child, handle, static_cast<long>(wait.count()));
    if (!status) {
        ::kill(child, SIGKILL);
        wait_within(child, -1, 0);
    }
    if (handle >= 0) ::close(handle);
    return written && status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

}  // namespace platform
