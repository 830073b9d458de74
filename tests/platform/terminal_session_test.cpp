// The terminal backend in a pseudo-terminal: what the user's terminal is
// left in when the program ends in each way, and the few rules we read from
// the environment.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "platform/terminal/terminal_machine.h"
#include "platform/terminal/terminal_session.h"
#include "platform/terminal/terminal_traits.h"
#include "platform/terminal/terminfo.h"

namespace {
using namespace platform;
using namespace std::chrono_literals;

constexpr std::string_view kModesOn = "\x1b[?1049h";
constexpr std::string_view kModesOff = "\x1b[?1049l";

// ASCII text into the cells, attributes left as they are.
void put_text(VideoBuffer& v, int row, int col, std::string_view text) {
    for (char ch : text) v.at(row, col++).ch = std::uint8_t(ch);
}

// A child process on its own pseudo-terminal, which is its /dev/tty.
class PtyChild {
public:
    explicit PtyChild(const std::function<int()>& body) {
        winsize size{};
        size.ws_row = 25;
        size.ws_col = 80;
        pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
        if (pid_ == 0) ::_exit(body());
    }
    ~PtyChild() {
        if (pid_ > 0 && !reaped_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) ::close(master_);
    }
    PtyChild(const PtyChild&) = delete;
    PtyChild& operator=(const PtyChild&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }

    // Reads what the child wrote until `text` has come, or a few seconds passed.
    bool read_until(std::string_view text) {
        const auto give_up = std::chrono::steady_clock::now() + 5s;
        while (output_.find(text) == std::string::npos) {
            if (!read_some(give_up)) return false;
        }
        return true;
    }

    void send(std::string_view bytes) { ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), ssize_t(bytes.size())); }

    // The wait status, after reading everything the child wrote.
    int wait() {
        const auto give_up = std::chrono::steady_clock::now() + 5s;
        while (read_some(give_up)) {
        }
        int status = 0;
        ::waitpid(pid_, &status, 0);
        reaped_ = true;
        return status;
    }

    termios modes() const {
        termios t{};
        ::tcgetattr(master_, &t);
        return t;
    }
    const std::string& output() const { return output_; }

private:
    bool read_some(std::chrono::steady_clock::time_point give_up) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(give_up - std::chrono::steady_clock::now());
        if (left <= 0ms) return false;
        pollfd p{master_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
        char buffer[4096];
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0) return false;  // the child's side is closed
        output_.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    int master_ = -1;
    pid_t pid_ = -1;
    bool reaped_ = false;
    std::string output_;
};

bool cooked(const termios& t) { return (t.c_lflag & ICANON) && (t.c_lflag & ECHO) && (t.c_oflag & OPOST); }

// The child holds the session, says so, and waits to be ended.
int hold_session() {
    TerminalSession session;
    session.write_all("READY");
    for (;;) ::pause();
}

TEST(TerminalSession, SetsRawModeAndUndoesEveryModeWhenItEnds) {
    PtyChild child([] {
        TerminalSession session;
        termios t{};
        ::tcgetattr(session.tty(), &t);
        const bool raw = !(t.c_lflag & (ICANON | ECHO)) && (t.c_lflag & ISIG) && !(t.c_oflag & OPOST);
        session.write_all(raw ? "RAW" : "NOT-RAW");
        return 0;
    });
    ASSERT_TRUE(child.started());
    const int status = child.wait();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string& out = child.output();
    EXPECT_NE(out.find("RAW"), std::string::npos);
    EXPECT_EQ(out.find("NOT-RAW"), std::string::npos);
    ASSERT_NE(out.find(kModesOn), std::string::npos);
    EXPECT_GT(out.rfind(kModesOff), out.find(kModesOn));
    EXPECT_NE(out.find("\x1b[?1000l"), std::string::npos);
    EXPECT_TRUE(cooked(child.modes()));
}

// Ending and crash signals alike: the terminal comes back and the child
// still dies of the signal, so whoever started it sees the true reason.
TEST(TerminalSession, RestoresTheTerminalAndKeepsTheSignalAsExitStatus) {
    for (const int sig : {SIGTERM, SIGHUP, SIGSEGV, SIGABRT}) {
        SCOPED_TRACE(::strsignal(sig));
        PtyChild child(hold_session);
        ASSERT_TRUE(child.read_until("READY"));
        ASSERT_EQ(::kill(child.pid(), sig), 0);
        const int status = child.wait();
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), sig);
        EXPECT_GT(child.output().rfind(kModesOff), child.output().find(kModesOn));
        EXPECT_TRUE(cooked(child.modes()));
    }
}

// An ending signal may come at any moment, also while the modes are being
// set again (after a stop or a child): the terminal still comes back cooked.
TEST(TerminalSession, AnEndingSignalWhileTheModesAreSetStillRestoresTheTerminal) {
    std::mt19937 random_delay(12345);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        PtyChild child([] {
            TerminalSession session;
            session.write_all("READY");
            for (;;) {
                session.leave();
                session.enter();
            }
            return 0;
        });
        ASSERT_TRUE(child.read_until("READY"));
        ::usleep(std::uniform_int_distribution<int>(0, 3000)(random_delay));
        ASSERT_EQ(::kill(child.pid(), SIGHUP), 0);
        const int status = child.wait();
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_TRUE(cooked(child.modes()));
    }
}

// A second ending signal while the first is restoring the terminal (the
// terminal slow to take the restore) waits for the restore to finish.
TEST(TerminalSession, ASecondEndingSignalWaitsForTheRestore) {
    PtyChild child([] {
        ::signal(SIGHUP, SIG_DFL);  // whatever the test runner's shell ignores
        TerminalSession session;
        session.write_all("READY");
        for (;;) session.write_all("x");  // until the terminal takes not one byte more
        return 0;
    });
    ASSERT_TRUE(child.read_until("READY"));
    ::usleep(200'000);  // the output fills up: the child waits in a write
    ASSERT_EQ(::kill(child.pid(), SIGTERM), 0);
    ::usleep(100'000);  // its handler waits in the write of the restore
    ASSERT_EQ(::kill(child.pid(), SIGHUP), 0);
    ::usleep(100'000);
    const int status = child.wait();  // reads all: the restore goes through
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(cooked(child.modes()));
}

// Ctrl+C ends the program at once; Ctrl+B and Ctrl+\ are keys like any other.
TEST(TerminalSession, CtrlCEndsAtOnceWhileOtherControlKeysArriveAsBytes) {
    PtyChild child([]() -> int {
        TerminalSession session;
        session.write_all("READY");
        std::string got;
        while (got.size() < 2) {
            pollfd p{session.tty(), POLLIN, 0};
            ::poll(&p, 1, 5000);
            got += session.read_input();
        }
        session.write_all(got == "\x02\x1c" ? "KEYS-OK" : "KEYS-WRONG");
        for (;;) ::pause();
    });
    ASSERT_TRUE(child.read_until("READY"));
    child.send("\x02\x1c");
    ASSERT_TRUE(child.read_until("KEYS-"));
    child.send("\x03");
    const int status = child.wait();
    EXPECT_NE(child.output().find("KEYS-OK"), std::string::npos);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGINT);
    EXPECT_TRUE(cooked(child.modes()));
}

// Ctrl+C and Ctrl+Z must not make the system throw away output not yet
// sent: the restore sequence may be part of it.
TEST(TerminalSession, TheKeyboardSignalsLeaveTheOutputQueued) {
    PtyChild child([] {
        TerminalSession session;
        termios t{};
        ::tcgetattr(session.tty(), &t);
        session.write_all((t.c_lflag & NOFLSH) ? "KEPT" : "FLUSHED");
        return 0;
    });
    ASSERT_EQ(child.wait(), 0);
    EXPECT_NE(child.output().find("KEPT"), std::string::npos);
}

// A companion that ends shifted out to a second character set of line
// drawing, or with the screen in reverse video, leaves it so; taking the
// terminal back puts both right.
TEST(TerminalSession, TakingTheTerminalBackUndoesTheCharacterSetsAndReverseVideo) {
    PtyChild child([] {
        TerminalSession session;
        session.leave();
        session.write_all("CHILD\x0e\x1b)0\x1b[?5h");
        session.enter();
        return 0;
    });
    ASSERT_EQ(child.wait(), 0);
    const std::string& out = child.output();
    const std::string back = out.substr(out.find("CHILD"));
    for (const std::string_view reset : {"\x0f", "\x1b(B", "\x1b)B", "\x1b[?5l"})
        EXPECT_NE(back.find(reset), std::string::npos) << "ESC" << reset.substr(1);
}

// Reports sent before the terminal saw the mouse turned off keep coming for
// as long as the link takes; none of them may reach the shell.
TEST(TerminalSession, MouseReportsInFlightAreDrainedUntilTheLineIsQuiet) {
    int done[2];
    ASSERT_EQ(::pipe(done), 0);
    PtyChild child([&] {
        ::close(done[1]);
        TerminalSession session;
        session.write_all("READY");
        session.stop_mouse_and_drain();
        char byte = 0;
        [[maybe_unused]] const ssize_t n = ::read(done[0], &byte, 1);  // the link has delivered everything
        int left = -1;
        ::ioctl(session.tty(), FIONREAD, &left);
        session.write_all("LEFT=" + std::to_string(left) + ".");
        return 0;
    });
    ::close(done[0]);
    ASSERT_TRUE(child.read_until("\x1b[?1000l"));
    // A link slower than the drain's reads: one report every few milliseconds.
    for (int i = 0; i < 40; ++i) {
        child.send("\x1b[<32;" + std::to_string(10 + i % 50) + ";5M");
        ::usleep(3000);
    }
    ASSERT_EQ(::write(done[1], "x", 1), 1);
    ::close(done[1]);
    ASSERT_TRUE(child.read_until("LEFT="));
    EXPECT_TRUE(child.read_until("LEFT=0.")) << child.output().substr(child.output().find("LEFT="));
    child.wait();
}

// The whole backend: the screen is drawn before the wait, a key comes back
// in the PC's two codes, and the exit screen lands on the normal screen
// with the cursor where the program left it.
TEST(TerminalMachine, DrawsBeforeWaitingDecodesKeysAndLeavesTheExitScreen) {
    PtyChild child([] {
        auto pc = make_terminal_machine();
        put_text(pc->video, 3, 10, "HELLO");
        pc->wait_for_input(std::chrono::steady_clock::now() + 5s);
        const int first = pc->key_waiting() ? pc->read_key() : -1;
        const int second = pc->key_waiting() ? pc->read_key() : -1;
        pc->video.clear();
        put_text(pc->video, 0, 0, "BYE");
        pc->video.cursor_row = 7;
        pc->video.cursor_col = 0;
        pc->finish();
        return first == 0 && second == 80 ? 0 : 1;
    });
    ASSERT_TRUE(child.read_until("HELLO"));
    child.send("\x1b[B");
    const int status = child.wait();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "Down arrow read as 0, 80";
    const std::string& out = child.output();
    const std::size_t normal = out.rfind(kModesOff);
    ASSERT_NE(normal, std::string::npos);
    const std::string after = out.substr(normal);
    EXPECT_NE(after.find("\x1b[H\x1b[2J"), std::string::npos);
    EXPECT_NE(after.find("BYE"), std::string::npos);
    EXPECT_NE(after.find("\x1b[8H"), std::string::npos) << "cursor on row 7, column 0";
    EXPECT_TRUE(cooked(child.modes()));
}

// A small shell script for a child to run, in a file of this process's own.
std::filesystem::path child_script(const std::string& body) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("solvarium-child-" + std::to_string(::getpid()) + ".sh");
    std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    return file;
}

std::string stand_in_text(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// While the terminal is a child's, its keys raise their signals (cooked
// mode); Ctrl+\\ and Ctrl+C must not end us in the moments around the child.
TEST(TerminalMachine, KeyboardSignalsAreIgnoredForTheWholeHandOver) {
    PtyChild child([] {
        auto pc = make_terminal_machine();
        // The child says it has the terminal, then reads a whole line (after
        // the signal keys, which end it but must not end us).
        const std::filesystem::path script = child_script("echo HANDED; read line");
        pc->start_program({script, "handed"});
        std::filesystem::remove(script);
        struct sigaction quit {};
        ::sigaction(SIGQUIT, nullptr, &quit);
        const std::string back = quit.sa_handler == SIG_IGN ? "STILL-IGNORED\n" : "BACK\n";
        int fd = ::open("/dev/tty", O_RDWR);
        [[maybe_unused]] const ssize_t n = ::write(fd, back.data(), back.size());
        ::close(fd);
        pc->finish();
        return 0;
    });
    ASSERT_TRUE(child.read_until("HANDED"));
    child.send("\x1c\x03");  // Ctrl+\\ and Ctrl+C in the terminal's own modes
    child.send("go\n");
    const int status = child.wait();
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(child.output().find("BACK"), std::string::npos) << "our handlers come back with the terminal";
}

// SIGTERM or SIGHUP to us alone (kill, a logout, timeout) while a child has
// the terminal: the child ends too, killed when it does not end by itself
// within a few seconds, the terminal comes back from whatever the child made
// of it, and the signal is still our exit status.
TEST(TerminalMachine, AnEndingSignalWhileAChildRunsEndsTheChildAndRestoresTheTerminal) {
    const std::filesystem::path pid_file =
        std::filesystem::temp_directory_path() / ("solvarium-child-pid-" + std::to_string(::getpid()));
    const std::string takes_terminal = "echo $$ > '" + pid_file.string() + "'; stty raw -echo; printf '\\033[?1000h'; "
                                       "echo CHILD-UP; ";
    const std::pair<const char*, std::string> children[] = {
        {"a child that ends on the signal", takes_terminal + "exec sleep 1000"},
        {"a child that ignores it", "trap '' TERM HUP; " + takes_terminal + "while :; do sleep 1; done"},
    };
    for (const auto& [what, body] : children) {
        for (const int sig : {SIGTERM, SIGHUP}) {
            SCOPED_TRACE(std::string(what) + ", " + ::strsignal(sig));
            std::filesystem::remove(pid_file);
            const std::filesystem::path script = child_script(body);
            PtyChild child([&script] {
                ::signal(SIGHUP, SIG_DFL);  // whatever the test runner's shell ignores
                auto pc = make_terminal_machine();
                pc->start_program({script, "companion"});
                return 0;
            });
            ASSERT_TRUE(child.read_until("CHILD-UP"));
            const pid_t companion = std::stoi(stand_in_text(pid_file));
            ASSERT_EQ(::kill(child.pid(), sig), 0);
            const int status = child.wait();
            std::filesystem::remove(script);
            ASSERT_TRUE(WIFSIGNALED(status)) << "ended as if nothing came";
            EXPECT_EQ(WTERMSIG(status), sig);
            EXPECT_TRUE(cooked(child.modes()));
            const std::string after = child.output().substr(child.output().find("CHILD-UP"));
            EXPECT_NE(after.find("\x1b[?1000l"), std::string::npos) << "the child's mouse reports are turned off";
            EXPECT_NE(::kill(companion, 0), 0) << "the child is left running";
        }
    }
}

// A child gets the normal screen cleared and showing what ours showed (the
// shell's greeting on rows 0 and 1), with the cursor on the row below.
TEST(TerminalMachine, AChildStartsOnAClearScreenShowingOurs) {
    PtyChild child([] {
        ::setenv("TERM", "xterm-256color", 1);
        auto pc = make_terminal_machine();
        put_text(pc->video, 0, 0, "-- Type EXIT");
        put_text(pc->video, 1, 0, "Return to");
        for (int col = 0; col < 12; ++col) pc->video.at(0, col).attr = 14;
        pc->video.cursor_row = 1;
        pc->video.cursor_col = 10;
        const std::filesystem::path script = child_script("printf CHILD");
        pc->start_program({script, "child"});
        std::filesystem::remove(script);
        pc->finish();
        return 0;
    });
    ASSERT_EQ(child.wait(), 0);
    const std::string& out = child.output();
    const std::size_t child_at = out.find("CHILD");
    ASSERT_NE(child_at, std::string::npos);
    const std::string handed = out.substr(0, child_at);
    std::string normal = handed.substr(handed.rfind(kModesOff));
    EXPECT_NE(normal.find("\x1b[H\x1b[2J"), std::string::npos) << "the normal screen is cleared";
    const std::size_t greeting = normal.find("-- Type EXIT");
    ASSERT_NE(greeting, std::string::npos);
    const std::size_t colour = normal.rfind("\x1b[", greeting);
    ASSERT_NE(colour, std::string::npos);
    EXPECT_NE(normal.substr(colour, greeting - colour), "\x1b[0m") << "in its colour, not plain";
    EXPECT_NE(normal.find("Return to"), std::string::npos);
    if (normal.ends_with("\x1b[0m")) normal.resize(normal.size() - 4);
    EXPECT_TRUE(normal.ends_with("\n\r") || normal.ends_with("\x1b[3H") || normal.ends_with("\x1b[3;1H"))
        << "the cursor at the start of row 2";
}

// A failure ends with one line and the cursor behind it: the shell's prompt
// must not land on that line.
TEST(TerminalMachine, PromptAfterAFailureLineGoesToTheNextRow) {
    PtyChild child([] {
        auto pc = make_terminal_machine();
        const std::string_view line = " Can't open";
        put_text(pc->video, 1, 0, line);
        pc->video.cursor_row = 1;
        pc->video.cursor_col = int(line.size()) + 1;
        pc->finish();
        return 0;
    });
    ASSERT_EQ(child.wait(), 0);
    const std::string& out = child.output();
    const std::string after = out.substr(out.rfind(kModesOff));
    EXPECT_NE(after.find("Can't open"), std::string::npos);
    const std::string tail = after.substr(after.find("Can't open") + 10);
    EXPECT_TRUE(tail.starts_with("\n\r") || tail.starts_with("\x1b[3H")) << "cursor at the start of row 2";
}

struct DepthCase {
    const char* term;
    const char* colour_term;
    std::optional<int> terminfo_colours;
    ColourDepth expected;
};

TEST(TerminalTraits, ColourDepthFromTheTerminalsClaims) {
    const DepthCase cases[] = {
        {"", "", std::nullopt, ColourDepth::monochrome},
        {"dumb", "", std::nullopt, ColourDepth::monochrome},
        {"vt100", "", 0, ColourDepth::monochrome},
        {"vt100", "", std::nullopt, ColourDepth::monochrome},
        {"xterm-256color", "", 256, ColourDepth::xterm256},
        {"xterm", "truecolor", 8, ColourDepth::xterm256},
        {"screen", "24bit", 8, ColourDepth::xterm256},
        {"linux", "", 8, ColourDepth::eight},
        {"xterm", "", 8, ColourDepth::sixteen},
        {"screen", "", 8, ColourDepth::sixteen},
        {"tmux-direct", "", 16777216, ColourDepth::xterm256},
        {"xterm-16color", "", 16, ColourDepth::sixteen},
        {"someterm", "", std::nullopt, ColourDepth::sixteen},
        {"ansi-mono", "", 0, ColourDepth::monochrome},
    };
    for (const DepthCase& c : cases) {
        SCOPED_TRACE(std::string(c.term) + " / " + c.colour_term);
        TerminalEnvironment env;
        env.term = c.term;
        env.colour_term = c.colour_term;
        env.terminfo_colours = c.terminfo_colours;
        EXPECT_EQ(colour_depth(env), c.expected);
    }
}

TEST(TerminalTraits, LocaleEscapeDelayAndSizeNotice) {
    EXPECT_TRUE(utf8_locale("en_GB.UTF-8"));
    EXPECT_TRUE(utf8_locale("C.utf8"));
    EXPECT_FALSE(utf8_locale("C"));
    EXPECT_FALSE(utf8_locale("de_DE.ISO-8859-1"));

    EXPECT_EQ(escape_delay(""), 25ms);
    EXPECT_EQ(escape_delay("10"), 10ms);
    EXPECT_EQ(escape_delay("0"), 0ms);
    EXPECT_EQ(escape_delay("-5"), 25ms);
    EXPECT_EQ(escape_delay("12x"), 25ms);
    EXPECT_EQ(escape_delay("99999999999"), 25ms);
    EXPECT_EQ(escape_delay("5000"), 1000ms);

    EXPECT_EQ(size_notice(80), "Solvarium needs a terminal of at least 80x25 - please enlarge this window");
    for (int width : {79, 40, 10, 3, 1, 0}) {
        const std::string notice = size_notice(width);
        EXPECT_LE(notice.size(), std::size_t(width));
        EXPECT_FALSE(notice.empty() && width > 0);
    }
}

// A compiled description: header, names, booleans, then the numbers, of
// which "colors" is the fourteenth.
std::string description(int magic, int number_width, std::string_view names, int booleans, int colours,
                        int numbers = 15) {
    std::string d;
    const auto put = [&](long value, int width) {
        for (int i = 0; i < width; ++i) d += char((value >> (8 * i)) & 0xFF);
    };
    for (long v : {long(magic), long(names.size()), long(booleans), long(numbers), 0L, 0L}) put(v, 2);
    d += names;
    d.append(std::size_t(booleans), '\1');
    if (d.size() % 2) d += '\0';
    for (int i = 0; i < numbers; ++i) put(i == 13 ? colours : -1, number_width);
    return d;
}

TEST(Terminfo, ReadsTheColoursFigureOfBothNumberFormats) {
    EXPECT_EQ(parse_terminfo_colours(description(0432, 2, std::string("xterm|X\0", 8), 3, 8)), 8);
    EXPECT_EQ(parse_terminfo_colours(description(0432, 2, std::string("xt\0", 3), 4, 256)), 256);
    EXPECT_EQ(parse_terminfo_colours(description(01036, 4, std::string("direct\0", 7), 2, 16777216)), 16777216);
    EXPECT_EQ(parse_terminfo_colours(description(0432, 2, std::string("vt100\0", 6), 2, -1)), 0);
    EXPECT_EQ(parse_terminfo_colours(description(0432, 2, std::string("short\0", 6), 2, 8, 5)), 0);
    EXPECT_EQ(parse_terminfo_colours("not a description"), std::nullopt);
    std::string cut = description(0432, 2, std::string("cut\0", 4), 2, 8);
    cut.resize(cut.size() - 6);
    EXPECT_EQ(parse_terminfo_colours(cut), std::nullopt);
}

TEST(Terminfo, LooksTheTypeUpInTheUsersDirectoryAndRefusesPaths) {
    const auto dir = std::filesystem::temp_directory_path() / ("solvarium-terminfo-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "m");
    std::ofstream(dir / "m" / "mytype", std::ios::binary) << description(0432, 2, std::string("mytype\0", 7), 1, 88);
    ::setenv("TERMINFO", dir.c_str(), 1);
    EXPECT_EQ(terminfo_colours("mytype"), 88);
    EXPECT_EQ(terminfo_colours("../m/mytype"), std::nullopt);
    EXPECT_EQ(terminfo_colours("no-such-terminal-type"), std::nullopt);
    ::unsetenv("TERMINFO");
    std::filesystem::remove_all(dir);
}

}  // namespace
