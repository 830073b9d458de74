#include "platform/printer.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.h"

extern char** environ;

namespace platform {
namespace {

constexpr const char* kSpooler = "lp";

// posix_spawnp's own search path when PATH is not set.
std::string search_path() {
    const char* path = std::getenv("PATH");
    return path ? path : "/bin:/usr/bin";
}

bool executable_file(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Writing to a spooler that has already gone must not end the program.
class SigpipeIgnored {
public:
    SigpipeIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGPIPE, &ignore, &saved_);
    }
    ~SigpipeIgnored() { ::sigaction(SIGPIPE, &saved_, nullptr); }
    SigpipeIgnored(const SigpipeIgnored&) = delete;
    SigpipeIgnored& operator=(const SigpipeIgnored&) = delete;

private:
    struct sigaction saved_ {};
};

class FileActions {
public:
    FileActions() { ::posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { ::posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_{};
};

}  // namespace

bool printer_ready() {
    const std::string path = search_path();
    std::size_t from = 0;
    for (;;) {
        const std::size_t colon = path.find(':', from);
        const std::string dir = path.substr(from, colon == std::string::npos ? std::string::npos : colon - from);
        // An empty entry means the current directory.
        if (executable_file((dir.empty() ? std::string("./") : dir + "/") + kSpooler)) return true;
        if (colon == std::string::npos) return false;
        from = colon + 1;
    }
}

bool print_bytes(const std::string& bytes) {
    int pipe_fds[2];
    if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return false;
    const int read_end = pipe_fds[0], write_end = pipe_fds[1];

    // The job goes in on the spooler's standard input; whatever it says back
    // ("request id is ...") must not land on the program's screen.
    FileActions actions;
    ::posix_spawn_file_actions_adddup2(actions.get(), read_end, 0);
    ::posix_spawn_file_actions_addopen(actions.get(), 1, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(actions.get(), 2, "/dev/null", O_WRONLY, 0);
    char name[] = "lp";
    char* argv[] = {name, nullptr};
    pid_t child = 0;
    const int spawned = ::posix_spawnp(&child, kSpooler, actions.get(), nullptr, argv, environ);
    ::close(read_end);
    if (spawned != 0) {
        ::close(write_end);
        return false;
    }

    bool written = false;
    {
        const SigpipeIgnored quiet;
        written = write_all(write_end, bytes);
        ::close(write_end);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return false;
    return written && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace platform
