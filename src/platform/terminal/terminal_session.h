// The user's terminal, held for the program: /dev/tty in raw mode with the
// alternate screen, the mouse reports and bracketed paste turned on. Every
// mode it sets is undone in reverse order when the session ends, when the
// program is told to stop (SIGTERM, SIGHUP, Ctrl+C) and when it crashes;
// the signal is then raised again so that the exit status stays true.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>
#include <termios.h>

namespace platform {

// The child that has the terminal from now on and its process handle (-1:
// none); 0 once it has ended. An ending signal that comes while it runs
// (SIGTERM, SIGHUP) is passed on to it and its process group, the child is
// given a few seconds to end and is then killed, and the terminal is
// restored whatever the child left it in, before the signal ends us.
void hand_ending_signals_to(pid_t child, int handle);

struct TerminalSize {
    int rows = 0, cols = 0;  // 0: the terminal does not say
};

class TerminalSession {
public:
    // Opens /dev/tty and sets the modes; throws std::runtime_error when
    // there is no terminal.
    TerminalSession();
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    int tty() const { return tty_; }
    int wake_fd() const { return wake_read_; }  // readable when a signal is waiting in take_signals

    // Raw mode and our screen modes; again after a suspension or a child.
    void enter();
    // Back to the terminal as we found it. `epilogue` is written after the
    // modes are off and before the line discipline is restored, so the
    // output still goes out unprocessed.
    void leave(std::string_view epilogue = {});
    bool active() const { return active_; }

    // Every mouse movement is reported from now on, not only drags; kept
    // across suspensions and children.
    void report_all_motion();

    // Turns the mouse reports off and throws away those still on their way.
    void stop_mouse_and_drain();

    // Ctrl+Z: hands the terminal back, stops, and takes it again on resume.
    void suspend();

    // Signals that came since the last call (SIGWINCH, SIGTSTP, SIGCONT).
    std::vector<int> take_signals();

    TerminalSize size() const;

    // Reads what the terminal sent; empty when nothing could be read.
    // Sets lost() when the terminal has gone away.
    std::string read_input();
    void write_all(std::string_view bytes);
    bool lost() const { return lost_; }

    // Throws away input typed while the terminal was someone else's.
    void discard_input();

private:
    int tty_ = -1;
    int wake_read_ = -1, wake_write_ = -1;
    termios original_{};
    bool active_ = false;
    bool lost_ = false;
    bool all_motion_ = false;
};

}  // namespace platform
