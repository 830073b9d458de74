#include <fcntl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/programs.h"
#include "registers/register_files.h"
#include "shell/companions.h"
#include "shell/stand_in_programs.h"
#include "support/permissions.h"
#include "support/scripted_test.h"
#include "winkit/input.h"

namespace {

namespace fs = std::filesystem;
using platform::StartResult;
using stand_in::EnvVar;

class CompanionsTest : public ScriptedTest {
protected:
    fs::path here() const { return pc.working_directory(); }
    std::string ran() const { return stand_in::file_text(here() / "ran"); }
    void clear_directory() {
        for (const auto& entry : fs::directory_iterator(here())) fs::remove_all(entry.path());
    }
    // The registers the exchange tests start from; all survive "%e" unchanged.
    void fill_registers() {
        const double values[] = {1.5, -2.25, 0.0, 1e10, 3.125, 100.0, -0.5, 7.0, 12345.5};
        for (int k = 1; k <= 9; ++k) registers()[k] = values[k - 1];
    }
};

TEST_F(CompanionsTest, SearchOrderOwnNameFirstThenEachPathDirectory) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        std::optional<std::string> path;  // entries are made absolute unless marked "rel:"
        const char* file;
        StartResult expected;
        const char* tag;
    };
    const Case cases[] = {
        {"own name before PATH",
         [](const fs::path& d) {
             stand_in::write_tagged_program(d / "formlist.exe", "here");
             stand_in::write_tagged_program(d / "bin1/formlist.exe", "bin1");
         },
         "{d}/bin1", "formlist.exe", StartResult::ran, "here\n"},
        {"PATH in order, past a directory, a non-executable file and empty entries",
         [](const fs::path& d) {
             fs::create_directories(d / "formlist.exe");
             stand_in::write_program(d / "bin1/formlist.exe", "echo bin1 >> ran", 0644);
             fs::create_directories(d / "bin2/formlist.exe");
             stand_in::write_tagged_program(d / "bin3/formlist.exe", "bin3");
             stand_in::write_tagged_program(d / "bin4/formlist.exe", "bin4");
         },
         "::{d}/nowhere:{d}/bin1::{d}/bin2:{d}/bin3:{d}/bin4:", "formlist.exe", StartResult::ran, "bin3\n"},
        {"relative PATH entries start at the working directory",
         [](const fs::path& d) { stand_in::write_tagged_program(d / "tools/molekit.exe", "tools"); },
         "tools", "molekit.exe", StartResult::ran, "tools\n"},
        {"a name with a directory part is not looked for on PATH",
         [](const fs::path& d) { stand_in::write_tagged_program(d / "bin1/sub/drifter.exe", "bin1"); },
         "{d}/bin1", "sub/drifter.exe", StartResult::not_found, ""},
        {"a name with a directory part is found under the working directory",
         [](const fs::path& d) { stand_in::write_tagged_program(d / "sub/drifter.exe", "sub"); },
         "{d}/bin1", "sub/drifter.exe", StartResult::ran, "sub\n"},
        {"nowhere on PATH", [](const fs::path& d) { fs::create_directories(d / "bin1"); }, "{d}/bin1",
         "formlist.exe", StartResult::not_found, ""},
        {"PATH unset", [](const fs::path&) {}, std::nullopt, "formlist.exe", StartResult::not_found, ""},
        {"PATH empty", [](const fs::path&) {}, "", "formlist.exe", StartResult::not_found, ""},
        {"PATH of empty entries", [](const fs::path&) {}, ":::", "formlist.exe", StartResult::not_found, ""},
        {"an empty name", [](const fs::path&) {}, "/bin", "", StartResult::not_found, ""},
        {"found but not a program",
         [](const fs::path& d) {
             std::ofstream(d / "curvex.exe") << "\x7f\x01garbage";
             fs::permissions(d / "curvex.exe", fs::perms::owner_all);
         },
         "", "curvex.exe", StartResult::failed, ""},
        {"found but its interpreter is missing",
         [](const fs::path& d) {
             std::ofstream(d / "curvex.exe") << "#!/no/such/interpreter\n";
             fs::permissions(d / "curvex.exe", fs::perms::owner_all);
         },
         "", "curvex.exe", StartResult::failed, ""},
    };
    for (const Case& c : cases) {
        clear_directory();
        c.make(here());
        std::optional<std::string> path = c.path;
        if (path) {
            for (std::size_t at; (at = path->find("{d}")) != std::string::npos;)
                path->replace(at, 3, here().string());
        }
        const EnvVar path_var("PATH", path);
        EXPECT_EQ(platform::run_program(c.file, "formlst.exe"), c.expected) << c.what;
        EXPECT_EQ(ran(), c.tag) << c.what;
    }
}

TEST_F(CompanionsTest, StartErrorsMapToTheThreeCases) {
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

TEST_F(CompanionsTest, MissingCompanionNamesItselfAndWaits) {
    const EnvVar path_var("PATH", here().string());
    const RunEnd end = run([] { run_companion(kFormlist, false); });
    EXPECT_TRUE(end.script_ended);
    EXPECT_EQ(text_at(5, 26, 29), "Formlist.exe can't be found ?");
    EXPECT_EQ(attr_at(5, 26), 15);
    EXPECT_EQ(text_at(10, 25, 32), "It should be in the current path");
    EXPECT_EQ(attr_at(10, 25), colours().menu_box);
}

TEST_F(CompanionsTest, AfterTheMissingScreenTheMainFrameAndMouseComeBack) {
    const EnvVar path_var("PATH", here().string());
    pc.mouse.installed = true;
    detect_mouse();
    pc.mouse.set_horizontal_limits(0, 80);  // as a child might leave the driver
    pc.click(12, 40);
    EXPECT_TRUE(run([] { run_companion(kMolekit, false); }).returned) << screen();
    EXPECT_FALSE(screen_contains("can't be found")) << screen();
    EXPECT_EQ(text_at(23, 2, 11), "MESSAGES >>");
    EXPECT_TRUE(mouse_present());
    pc.mouse.move_to(600, 0);
    EXPECT_EQ(pc.mouse.status().x, 600) << "the driver was not reset";
}

TEST_F(CompanionsTest, CompanionThatCannotRunGivesItsStartError) {
    std::ofstream(here() / "curvex.exe") << "\x7f\x01garbage";
    fs::permissions(here() / "curvex.exe", fs::perms::owner_all);
    const RunEnd end = run([] { run_companion(kCurvex, false); });
    EXPECT_TRUE(end.script_ended);
    EXPECT_EQ(text_at(11, 27, 25), "DOS Error running CURNVEX");
    EXPECT_EQ(attr_at(11, 27), colours().error_message);
    EXPECT_EQ(text_at(10, 25, 1), "╔");
    EXPECT_EQ(attr_at(10, 25), colours().menu_text);
}

TEST_F(CompanionsTest, CompanionRunsInTheWorkingDirectoryAndTheMainFrameReturns) {
    const EnvVar path_var("PATH", (here() / "bin").string());
    stand_in::write_tagged_program(here() / "bin/drifter.exe", "drifter");
    EXPECT_TRUE(run([] { run_companion(kDrifter, false); }).returned) << screen();
    EXPECT_EQ(ran(), "drifter\n");
    EXPECT_EQ(text_at(23, 2, 11), "MESSAGES >>");
}

TEST_F(CompanionsTest, OhmwiseGetsTheRegistersAndHandsThemBack) {
    fill_registers();
    stand_in::write_program(here() / "ohmwise.exe", stand_in::kRegisterDoubler);
    const RegisterBank before = registers();
    EXPECT_TRUE(run([] { run_companion(kOhmwise, true); }).returned) << screen();
    for (int k = 1; k <= 9; ++k) EXPECT_DOUBLE_EQ(registers()[k], 2 * before[k]) << k;
}

TEST_F(CompanionsTest, ExchangeFileWrittenEvenWhenOhmwiseIsMissing) {
    const EnvVar path_var("PATH", std::nullopt);
    fill_registers();
    const RegisterBank before = registers();
    pc.key(13);
    EXPECT_TRUE(run([] { run_companion(kOhmwise, true); }).returned) << screen();
    EXPECT_EQ(stand_in::file_text(here() / "svpasreg.dat"), register_file_text(before));
    EXPECT_EQ(registers().value, before.value);
}

// The file holds seven digits; a file that comes back as it was written must
// not round the registers to them.
TEST_F(CompanionsTest, ExchangeFileLeftAsWrittenKeepsEveryDigitOfTheRegisters) {
    const EnvVar path_var("PATH", std::nullopt);
    for (const bool present : {false, true}) {
        const char* companion = present ? "leaves the file alone" : "missing";
        if (present) stand_in::write_program(here() / "ohmwise.exe", "read line < svpasreg.dat");
        else pc.key(13);  // for the missing-program screen
        for (int k = 1; k <= 9; ++k) registers()[k] = k / 3.0;
        const RegisterBank before = registers();
        EXPECT_TRUE(run([] { run_companion(kOhmwise, true); }).returned) << companion;
        EXPECT_EQ(registers().value, before.value) << companion;
    }
}

TEST_F(CompanionsTest, ExchangeFileSpoiltByTheCompanionLeavesTheRegisters) {
    const char* spoilers[] = {"rm svpasreg.dat", ": > svpasreg.dat", "echo garbage > svpasreg.dat"};
    for (const char* spoil : spoilers) {
        fill_registers();
        const RegisterBank before = registers();
        stand_in::write_program(here() / "ohmwise.exe", spoil);
        EXPECT_TRUE(run([] { run_companion(kOhmwise, true); }).returned) << spoil;
        EXPECT_EQ(registers().value, before.value) << spoil;
    }
}

TEST_F(CompanionsTest, AnOlderExchangeFileIsNotReadWhenTheNewOneCouldNotBeWritten) {
    fill_registers();
    const RegisterBank before = registers();
    RegisterBank stale;
    stale.value.fill(9.0);
    std::ofstream(here() / "svpasreg.dat") << register_file_text(stale);
    // A file the user may not write is not replaced: the old one stays.
    fs::permissions(here() / "svpasreg.dat", fs::perms::owner_read);
    const EnvVar path_var("PATH", std::nullopt);
    pc.key(13);
    {
        const test_support::PermissionsApply as_a_user;
        EXPECT_TRUE(run([] { run_companion(kOhmwise, true); }).returned) << screen();
    }
    EXPECT_EQ(stand_in::file_text(here() / "svpasreg.dat"), register_file_text(stale)) << "the old file stayed";
    EXPECT_EQ(registers().value, before.value);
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
TEST_F(CompanionsTest, ACompanionStoppedTogetherWithItsChildrenIsWokenWhole) {
    stand_in::write_program(here() / "drifter.exe",
                            "sh -c 'sleep 0.1; echo child >> ran' &\n"
                            "kill -TSTP 0\n"
                            "wait\n"
                            "echo companion >> ran");
    const std::optional<int> code = exit_code_in_own_group(std::chrono::seconds(20), [] {
        return platform::run_program("drifter.exe", "drifter.exe") == StartResult::ran ? 0 : 1;
    });
    ASSERT_TRUE(code.has_value()) << "the companion never ended: its child was left stopped";
    EXPECT_EQ(*code, 0);
    EXPECT_EQ(ran(), "child\ncompanion\n");
}

TEST_F(CompanionsTest, TheTerminalComesBackFromACompanionThatDiedWithItsForegroundJobAhead) {
    // With job control on, the inner shell becomes the foreground job and
    // kills the companion, which never hands the terminal back.
    stand_in::write_program(here() / "drifter.exe", "set -m\nsh -c 'kill -9 $PPID'");
    const std::optional<int> code = exit_code_on_own_terminal([] {
        if (platform::run_program("drifter.exe", "drifter.exe") != StartResult::ran) return 2;
        const int tty = ::open("/dev/tty", O_RDWR);
        return ::tcgetpgrp(tty) == ::getpgrp() ? 0 : 1;
    });
    if (!code) GTEST_SKIP() << "no pseudo-terminal";
    EXPECT_EQ(*code, 0) << "1: the terminal's foreground was left with the dead job";
}

TEST_F(CompanionsTest, ShellToDosRunsTheUsersShellAndRedrawsTheFrame) {
    stand_in::write_tagged_program(here() / "bin/fake-shell", "shell");
    const EnvVar shell_var("SHELL", (here() / "bin/fake-shell").string());
    EXPECT_TRUE(run(shell_to_dos).returned) << screen();
    EXPECT_EQ(ran(), "shell\n");
    EXPECT_FALSE(screen_contains("Type EXIT"));
    EXPECT_EQ(text_at(23, 2, 11), "MESSAGES >>");
}

// The shell reads its commands from standard input: an empty one ends it at once.
class StdinFromNull {
public:
    StdinFromNull() : saved_(::dup(0)) {
        const int null = ::open("/dev/null", O_RDONLY);
        ::dup2(null, 0);
        ::close(null);
    }
    ~StdinFromNull() {
        ::dup2(saved_, 0);
        ::close(saved_);
    }
    StdinFromNull(const StdinFromNull&) = delete;
    StdinFromNull& operator=(const StdinFromNull&) = delete;

private:
    int saved_;
};

TEST_F(CompanionsTest, TheCommandInterpreterIsShellElseBinSh) {
    const StdinFromNull no_commands;
    stand_in::write_tagged_program(here() / "bin/fake-shell", "shell");
    fs::create_directories(here() / "a-directory");
    const EnvVar path_var("PATH", (here() / "bin").string());
    struct Case {
        const char* what;
        std::optional<std::string> shell;
        StartResult expected;
        const char* tag;
    } cases[] = {
        {"unset", std::nullopt, StartResult::ran, ""},
        {"empty", "", StartResult::ran, ""},
        {"a bare name, found on PATH", "fake-shell", StartResult::ran, "shell\n"},
        {"missing", (here() / "no-such-shell").string(), StartResult::not_found, ""},
        {"a directory", (here() / "a-directory").string(), StartResult::not_found, ""},
    };
    for (const Case& c : cases) {
        fs::remove(here() / "ran");
        const EnvVar shell_var("SHELL", c.shell);
        EXPECT_EQ(platform::run_command_interpreter(), c.expected) << c.what;
        EXPECT_EQ(ran(), c.tag) << c.what;
    }
}

TEST_F(CompanionsTest, ShellThatCannotStartSaysNotEnoughMemory) {
    const EnvVar shell_var("SHELL", (here() / "no-such-shell").string());
    const RunEnd end = run(shell_to_dos);
    EXPECT_TRUE(end.script_ended);
    EXPECT_EQ(text_at(0, 0, 38), "-- Type EXIT to return to Solvarium --");
    EXPECT_EQ(attr_at(0, 0), colours().menu_text);
    EXPECT_EQ(text_at(1, 0, 44), "Return to same directory before EXITing DOS.");
    EXPECT_EQ(attr_at(1, 0), colours().menu_box);
    EXPECT_EQ(text_at(11, 22, 17), "Not enough Memory");
    EXPECT_EQ(attr_at(11, 22), colours().error_message);
}

}  // namespace
