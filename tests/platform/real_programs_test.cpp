// The real starts behind the terminal backend: child programs spawned and
// waited for, and the print spooler fed a job. Scripted tests only record
// these; here real children run, small shell scripts in a directory of the
// test's own.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <csignal>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/terminal/child_programs.h"
#include "platform/terminal/print_spooler.h"
#include "support/stand_in_programs.h"

namespace {

namespace fs = std::filesystem;
using platform::StartResult;

class RealProgramsTest : public ::testing::Test {
protected:
    RealProgramsTest() : dir_(fs::temp_directory_path() / ("solvarium-real-" + std::to_string(::getpid()))) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~RealProgramsTest() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    const fs::path& here() const { return dir_; }
    std::string ran() const { return stand_in::file_text(here() / "ran"); }
    StartResult start(const fs::path& file) { return platform::start_and_wait({file, file.filename()}, here()); }

private:
    fs::path dir_;
};

// However the child ends, the start ran and was waited for, in the directory given.
TEST_F(RealProgramsTest, ChildRunsInItsDirectoryAndIsWaitedForHoweverItEnds) {
    struct Case {
        const char* what;
        const char* body;
        const char* ran;  // "{d}": the directory
    } cases[] = {
        {"ends", "pwd >> ran", "{d}\n"},
        {"fails", "echo ran >> ran; exit 3", "ran\n"},
        {"crashes", "echo ran >> ran; kill -SEGV $$", "ran\n"},
        {"stops itself", "kill -STOP $$; echo resumed >> ran", "resumed\n"},
        {"closes its standard streams", "exec 0<&- 1>&- 2>&-; echo ran >> ran", "ran\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(here() / "ran");
        stand_in::write_program(here() / "bin/child", c.body);
        EXPECT_EQ(start(here() / "bin/child"), StartResult::ran);
        std::string expected = c.ran;
        if (const auto at = expected.find("{d}"); at != std::string::npos) expected.replace(at, 3, here().string());
        EXPECT_EQ(ran(), expected);
    }
}

TEST_F(RealProgramsTest, AFileThatIsNoProgramOrLacksItsInterpreterFailsToStart) {
    const std::pair<const char*, const char*> files[] = {{"not a program", "\x7f\x01garbage"},
                                                         {"its interpreter missing", "#!/no/such/interpreter\n"}};
    for (const auto& [what, bytes] : files) {
        std::ofstream(here() / "curvex.exe") << bytes;
        fs::permissions(here() / "curvex.exe", fs::perms::owner_all);
        EXPECT_EQ(start(here() / "curvex.exe"), StartResult::failed) << what;
    }
}

TEST(StartErrors, MapToTheThreeCases) {
    struct Case {
        int error;
        StartResult expected;
    } cases[] = {{ENOENT, StartResult::not_found}, {EACCES, StartResult::not_found},
                 {EISDIR, StartResult::not_found}, {ENOTDIR, StartResult::not_found},
                 {ENOMEM, StartResult::no_memory}, {EAGAIN, StartResult::no_memory},
                 {ENOEXEC, StartResult::failed},   {ETXTBSY, StartResult::failed},
                 {EIO, StartResult::failed}};
    for (const Case& c : cases) EXPECT_EQ(platform::start_result_for_error(c.error), c.expected) << c.error;
}

// A session of its own on a fresh pseudo-terminal, so that the program owns
// the terminal's foreground as it does when started from a shell.
// Without pseudo-terminals there is nothing to run on: nullopt.
std::optional<int> exit_code_on_own_terminal(const std::function<int()>& body) {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0) return std::nullopt;
    if (::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        ::close(master);
        return std::nullopt;
    }
    const std::string slave_name = ::ptsname(master);
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(master);
        return std::nullopt;
    }
    if (child == 0) {
        ::setsid();
        const int slave = ::open(slave_name.c_str(), O_RDWR);  // becomes the controlling terminal
        for (int fd = 0; fd <= 2; ++fd) ::dup2(slave, fd);
        ::_exit(body());
    }
    int status = 0;
    while (::waitpid(child, &status, 0) == -1 && errno == EINTR) {
    }
    ::close(master);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(RealProgramsTest, TheTerminalComesBackFromAChildThatDiedWithItsForegroundJobAhead) {
    // With job control on, the inner shell becomes the foreground job and
    // kills the companion, which never hands the terminal back.
    stand_in::write_program(here() / "drifter.exe", "set -m\nsh -c 'kill -9 $PPID'");
    const std::optional<int> code = exit_code_on_own_terminal([this] {
        if (start(here() / "drifter.exe") != StartResult::ran) return 2;
        const int tty = ::open("/dev/tty", O_RDWR);
        return ::tcgetpgrp(tty) == ::getpgrp() ? 0 : 1;
    });
    if (!code) GTEST_SKIP() << "no pseudo-terminal";
    EXPECT_EQ(*code, 0) << "1: the terminal's foreground was left with the dead job";
}

// An lp that keeps what it is sent, then ends with the given status.
TEST_F(RealProgramsTest, TheSpoolerTakesTheJobByteForByteOrSaysItRefused) {
    const fs::path printed = here() / "printed";
    const auto install_lp = [&](int status, mode_t mode) {
        fs::remove_all(here() / "bin");
        stand_in::write_program(here() / "bin/lp", "/bin/cat > '" + printed.string() + "'\nexit " + std::to_string(status),
                                mode);
    };
    const std::string job = "\n <====> REGISTERS <====> \n #1 :1.5000e+003\n\n";
    const std::string search = (here() / "nowhere").string() + ":" + (here() / "bin").string();

    install_lp(0, 0755);
    const std::optional<fs::path> lp = platform::find_spooler(search);
    ASSERT_EQ(lp, here() / "bin/lp");
    EXPECT_TRUE(platform::spool(*lp, job));
    EXPECT_EQ(stand_in::file_text(printed), job);

    install_lp(1, 0755);
    EXPECT_FALSE(platform::spool(*lp, job)) << "a refused job";

    install_lp(0, 0644);
    EXPECT_EQ(platform::find_spooler(search), std::nullopt) << "an lp that is not executable";
    fs::remove_all(here() / "bin");
    EXPECT_EQ(platform::find_spooler(search), std::nullopt) << "no lp";
}

// A spooler that never ends (a stuck queue, a printer that waits for paper)
// is given up after the wait, and one that ends gets the job with the
// standard streams only: nothing else of the program's reaches it.
TEST_F(RealProgramsTest, TheSpoolerIsWaitedForWithABoundAndGetsOnlyTheStandardStreams) {
    const std::string job = "\n <====> REGISTERS <====> \n";
    stand_in::write_program(here() / "stuck/lp", "exec sleep 1000");
    EXPECT_FALSE(platform::spool(here() / "stuck/lp", job, std::chrono::milliseconds(100)));

    const int inherited = ::open("/dev/null", O_RDONLY);  // a descriptor without close-on-exec
    ASSERT_GE(inherited, 3);
    const fs::path seen = here() / "seen";
    stand_in::write_program(here() / "bin/lp", "cat >/dev/null; for fd in 0 1 2 " + std::to_string(inherited) +
                                                   "; do [ -e /proc/$$/fd/$fd ] && printf '%s ' $fd; done > '" +
                                                   seen.string() + "'; exit 0");
    EXPECT_TRUE(platform::spool(here() / "bin/lp", job));
    ::close(inherited);
    EXPECT_EQ(stand_in::file_text(seen), "0 1 2 ");
}

// In a process group of its own, so that a stop sent to "the group" reaches
// only this test and what it starts. The exit code, or nullopt when the
// body had not ended within the timeout (it is then killed).
std::optional<int> exit_code_in_own_group(std::chrono::seconds timeout, const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::setpgid(0, 0);
        ::_exit(body());
    }
    ::setpgid(child, child);
    const auto give_up = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= give_up) {
            ::killpg(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return std::nullopt;
        }
        ::usleep(10000);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Ctrl+Z stops the companion and all it started, since they share the
// terminal's foreground with us: all of them are woken, or the companion
// would wait for ever on a child of its own that nobody wakes.
TEST_F(RealProgramsTest, ACompanionStoppedTogetherWithItsChildrenIsWokenWhole) {
    stand_in::write_program(here() / "drifter.exe",
                            "sh -c 'sleep 0.1; echo child >> ran' &\n"
                            "kill -TSTP 0\n"
                            "wait\n"
                            "echo companion >> ran");
    const std::optional<int> code = exit_code_in_own_group(std::chrono::seconds(20), [this] {
        return start(here() / "drifter.exe") == StartResult::ran ? 0 : 1;
    });
    ASSERT_TRUE(code.has_value()) << "the companion never ended: its child was left stopped";
    EXPECT_EQ(*code, 0);
    EXPECT_EQ(ran(), "child\ncompanion\n");
}

}  // namespace
