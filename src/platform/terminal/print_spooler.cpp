#include "platform/terminal/print_spooler.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files.h"
#include "platform/search_path.h"
#include "platform/terminal/child_process.h"

extern char** environ;

namespace platform {

std::optional<std::filesystem::path> find_spooler(std::string_view search_path) {
    return find_on_search_path("lp", search_path, {});
}

bool spool(const std::filesystem::path& spooler, const std::string& bytes, std::chrono::milliseconds wait) {
    int pipe_fds[2];
    if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return false;
    const int read_end = pipe_fds[0], write_end = pipe_fds[1];

    // The job goes in on the spooler's standard input; whatever it says back
    // ("request id is ...") must not land on the program's screen.
    SpawnSetup setup;
    ::posix_spawn_file_actions_adddup2(&setup.actions, read_end, 0);
    ::posix_spawn_file_actions_addopen(&setup.actions, 1, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&setup.actions, 2, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addclosefrom_np(&setup.actions, 3);
    // In a process group of its own, the terminal's keys never reach it: Ctrl+Z
    // as it starts would stop it before its program takes over, and hold us.
    ::posix_spawnattr_setpgroup(&setup.attributes, 0);
    ::posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETPGROUP);
    char name[] = "lp";
    char* argv[] = {name, nullptr};
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, spooler.c_str(), &setup.actions, &setup.attributes, argv, environ);
    ::close(read_end);
    if (spawned != 0) {
        ::close(write_end);
        return false;
    }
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
