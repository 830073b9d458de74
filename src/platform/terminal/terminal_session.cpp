#include "platform/terminal/terminal_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <stdexcept>

#include "platform/terminal/child_process.h"
#include "platform/files.h"

namespace platform {
namespace {

// The SGR encoding is chosen before any report can be made and dropped only
// after the last one; each switch is undone in the reverse order.
constexpr std::string_view kModesOn =
    "\x1b[?1049h"   // alternate screen
    // What a companion program may have left behind: a scroll region and
    // origin mode move every cursor address; another character set (in
    // either slot, or shifted out to the second) or insert mode garble the
    // text; reverse video turns every colour round; other mouse modes flood
    // us with reports.
    "\x1b[r\x1b[?6l\x0f\x1b(B\x1b)B\x1b[4l\x1b[?5l\x1b[?1003l\x1b[?1005l\x1b[?1015l\x1b[0m"
    "\x1b[?7l"      // no automatic wrap: the bottom-right cell never scrolls
    "\x1b[?1006h"   // SGR mouse reports
    "\x1b[?1000h"   // button presses and releases
    "\x1b[?1002h"   // movement while a button is held
    "\x1b[?2004h";  // bracketed paste
// Reports of every movement, for a program that asks for them (a screen
// saver ends when the mouse moves); off with the other reports.
constexpr std::string_view kAllMotionOn = "\x1b[?1003h";
constexpr std::string_view kMouseOff = "\x1b[?2004l\x1b[?1003l\x1b[?1002l\x1b[?1000l\x1b[?1006l";
constexpr std::string_view kModesOff =
    "\x1b[0m\x1b[?25h"
    "\x1b[?2004l\x1b[?1003l\x1b[?1002l\x1b[?1000l\x1b[?1006l"
    "\x1b[?7h"
    "\x1b[?1049l";

// Mouse reports still on their way when the reports were turned off: read
// until the line has been quiet for a moment, but never for long. Counted
// by time, not by reads: a slow link brings its reports a few at a time.
constexpr long kQuietMilliseconds = 50;
constexpr long kLongestDrainMilliseconds = 1000;

constexpr std::array kNotifiedSignals = {SIGWINCH, SIGTSTP, SIGCONT};
constexpr std::array kEndingSignals = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr std::array kCrashSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// What the signal handlers need, set before they are installed. Only one
// session exists at a time.
struct SignalShared {
    int tty = -1;
    int wake = -1;
    termios original{};
    volatile sig_atomic_t modes_on = 0;
    // The child that has the terminal, and whether the terminal is as a
    // child left it (from its start until our modes are back).
    volatile sig_atomic_t child = 0;
    volatile sig_atomic_t child_handle = -1;
    volatile sig_atomic_t foreground_was_ours = 0;
    volatile sig_atomic_t terminal_after_child = 0;
};
SignalShared shared;

// A crash from a stack overflow needs a stack of its own for the reset.
alignas(16) char crash_stack[64 * 1024];

// Everything below up to the handlers is async-signal-safe: write, read,
// poll, clock_gettime, tcflush, tcsetattr, sigaction, raise.
void drain_quietly(int fd) {
    char discard[256];
    const long give_up = monotonic_milliseconds() + kLongestDrainMilliseconds;
    for (long left = kLongestDrainMilliseconds; left > 0; left = give_up - monotonic_milliseconds()) {
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left < kQuietMilliseconds ? left : kQuietMilliseconds));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0 || !(p.revents & POLLIN)) break;  // quiet for a moment: nothing more is on its way
        if (::read(fd, discard, sizeof discard) <= 0) break;
    }
    ::tcflush(fd, TCIFLUSH);
}

void set_attributes(int fd, int when, const termios& t) {
    while (::tcsetattr(fd, when, &t) != 0 && errno == EINTR) {
    }
}

// A child told to end has this long before it is killed.
constexpr long kChildEndingMilliseconds = 3000;

void signal_child(int sig) {
    const pid_t child = shared.child;
    // Through its handle where there is one: the process itself, even when
    // it has just ended and its number is given to another.
    if (shared.child_handle >= 0) ::syscall(SYS_pidfd_send_signal, shared.child_handle, sig, nullptr, 0);
    else ::kill(child, sig);
    // The jobs of a child that leads a process group of its own (a shell
    // with job control); nothing when it shares ours.
    ::killpg(child, sig);
}

// The ending reaches the child too, as a hang-up reaches the whole
// foreground: a child left behind would go on reading the terminal with the
// shell that gets it back.
void end_child(int sig) {
    signal_child(sig);
    signal_child(SIGCONT);  // a stopped child would never see it
    if (!wait_within(shared.child, shared.child_handle, kChildEndingMilliseconds)) {
        signal_child(SIGKILL);
        wait_within(shared.child, -1, 0);
    }
    shared.child = 0;
    // From the background the terminal would stop us for every change.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGTTOU, &ignore, nullptr);
    if (shared.foreground_was_ours && ::tcgetpgrp(shared.tty) != ::getpgrp()) ::tcsetpgrp(shared.tty, ::getpgrp());
}

void restore_terminal_from_signal() {
    if (!shared.modes_on && !shared.terminal_after_child) return;
    shared.modes_on = 0;
    shared.terminal_after_child = 0;
    write_all(shared.tty, kModesOff);
    drain_quietly(shared.tty);
    set_attributes(shared.tty, TCSANOW, shared.original);
}

void on_ending_signal(int sig) {
    const int saved_errno = errno;
    if (shared.child > 0) end_child(sig);
    restore_terminal_from_signal();
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(sig, &fallback, nullptr);
    // Blocked while we are in here: it ends the program as we return.
    ::raise(sig);
    errno = saved_errno;
}

void on_notified_signal(int sig) {
    const int saved_errno = errno;
    const auto byte = static_cast<unsigned char>(sig);
    if (shared.wake >= 0) {
        // A full pipe already holds a wake-up; losing this one changes nothing.
        [[maybe_unused]] const ssize_t written = ::write(shared.wake, &byte, 1);
    }
    errno = saved_errno;
}

struct InstalledHandlers {
    std::array<struct sigaction, kNotifiedSignals.size() + kEndingSignals.size() + kCrashSignals.size()> saved{};
    std::array<int, kNotifiedSignals.size() + kEndingSignals.size() + kCrashSignals.size()> signals{};
    std::size_t count = 0;
};
InstalledHandlers installed;

void install(int sig, void (*handler)(int), int flags, bool respect_ignored, const sigset_t& held) {
    struct sigaction old {};
    ::sigaction(sig, nullptr, &old);
    // A signal the user's shell told us to ignore (nohup, a background job) stays ignored.
    if (respect_ignored && old.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    action.sa_mask = held;
    ::sigaction(sig, &action, nullptr);
    installed.saved[installed.count] = old;
    installed.signals[installed.count] = sig;
    ++installed.count;
}

void install_handlers() {
    stack_t alternate{};
    alternate.ss_sp = crash_stack;
    alternate.ss_size = sizeof crash_stack;
    ::sigaltstack(&alternate, nullptr);
    sigset_t none, endings;
    sigemptyset(&none);
    sigemptyset(&endings);
    for (int sig : kEndingSignals) sigaddset(&endings, sig);
    for (int sig : kNotifiedSignals) install(sig, on_notified_signal, SA_RESTART, false, none);
    // A second ending signal waits while the terminal is being restored:
    // its handler would find the restore begun and end us halfway through.
    for (int sig : kEndingSignals) install(sig, on_ending_signal, SA_ONSTACK, true, endings);
    for (int sig : kCrashSignals) install(sig, on_ending_signal, SA_ONSTACK, false, endings);
}

void remove_handlers() {
    for (std::size_t i = installed.count; i-- > 0;) ::sigaction(installed.signals[i], &installed.saved[i], nullptr);
    installed.count = 0;
}

termios raw_mode(termios t) {
    t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
    t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN);
    // Ctrl+C and Ctrl+Z keep their signals; every other control key is a
    // key. The signals leave the output queued: what is still on its way
    // (the restore sequence among it) reaches the terminal.
    t.c_lflag |= ISIG | NOFLSH;
    t.c_cc[VINTR] = 3;
    t.c_cc[VSUSP] = 26;
    t.c_cc[VQUIT] = _POSIX_VDISABLE;
    t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    t.c_cflag |= CS8;
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    return t;
}

}  // namespace

TerminalSession::TerminalSession() {
    tty_ = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tty_ < 0) throw std::runtime_error("no terminal (cannot open /dev/tty)");
    if (::tcgetattr(tty_, &original_) != 0) {
        ::close(tty_);
        throw std::runtime_error("no terminal (/dev/tty is not a terminal)");
    }
    int pipe_ends[2];
    if (::pipe2(pipe_ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        ::close(tty_);
        throw std::runtime_error("cannot make the signal pipe");
    }
    wake_read_ = pipe_ends[0];
    wake_write_ = pipe_ends[1];
    shared.tty = tty_;
    shared.wake = wake_write_;
    shared.original = original_;
    install_handlers();
    enter();
}

TerminalSession::~TerminalSession() {
    if (active_) leave();
    remove_handlers();
    shared.wake = -1;
    shared.tty = -1;
    ::close(wake_read_);
    ::close(wake_write_);
    ::close(tty_);
}

void hand_ending_signals_to(pid_t child, int handle) {
    if (child > 0) {
        shared.foreground_was_ours = shared.tty >= 0 && ::tcgetpgrp(shared.tty) == ::getpgrp();
        shared.terminal_after_child = 1;
    }
    shared.child_handle = handle;
    shared.child = child;
}

void TerminalSession::enter() {
    // Marked before anything changes: a signal that ends us halfway must
    // still undo what is already set (undoing what is not yet is harmless).
    shared.modes_on = 1;
    shared.terminal_after_child = 0;
    set_attributes(tty_, TCSANOW, raw_mode(original_));
    write_all(kModesOn);
    if (all_motion_) write_all(kAllMotionOn);
    active_ = true;
}

void TerminalSession::leave(std::string_view epilogue) {
    write_all(kModesOff);
    write_all(epilogue);
    set_attributes(tty_, TCSADRAIN, original_);
    shared.modes_on = 0;
    active_ = false;
}

void TerminalSession::report_all_motion() {
    all_motion_ = true;
    if (active_) write_all(kAllMotionOn);
}

void TerminalSession::stop_mouse_and_drain() {
    write_all(kMouseOff);
    drain_quietly(tty_);
}

void TerminalSession::suspend() {
    // Around the stop the terminal is cooked again, and its keys would reach
    // our ending handlers: they are ignored until our modes are back, as for
    // a child.
    const SignalsIgnored keyboard({SIGINT, SIGQUIT});
    leave();
    // Stopped the way the key would stop any program: a shell without job
    // control (an orphaned process group) could never wake us, and there
    // the system drops this signal instead of stopping us for ever.
    struct sigaction stop {}, ours {};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    ::sigaction(SIGTSTP, &stop, &ours);
    ::raise(SIGTSTP);
    ::sigaction(SIGTSTP, &ours, nullptr);
    enter();
}

std::vector<int> TerminalSession::take_signals() {
    std::vector<int> signals;
    unsigned char bytes[64];
    for (;;) {
        const ssize_t n = ::read(wake_read_, bytes, sizeof bytes);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        signals.insert(signals.end(), bytes, bytes + n);
    }
    return signals;
}

TerminalSize TerminalSession::size() const {
    winsize ws{};
    if (::ioctl(tty_, TIOCGWINSZ, &ws) != 0) return {};
    return {ws.ws_row, ws.ws_col};
}

std::string TerminalSession::read_input() {
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(tty_, buffer, sizeof buffer);
        if (n > 0) return std::string(buffer, static_cast<std::size_t>(n));
        if (n < 0 && (errno == EINTR)) continue;
        if (n < 0 && errno == EAGAIN) return {};
        lost_ = true;  // end of file or an error: the terminal hung up
        return {};
    }
}

void TerminalSession::write_all(std::string_view bytes) {
    if (!lost_ && !platform::write_all(tty_, bytes)) lost_ = true;
}

void TerminalSession::discard_input() { ::tcflush(tty_, TCIFLUSH); }

}  // namespace platform
