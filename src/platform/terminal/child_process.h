// What every start of a real child process needs, whoever starts it: its
// signals set as a new program expects them, and ours set aside while the
// child runs.
#pragma once
#include <signal.h>

#include <sys/types.h>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

// In a forked child before its program takes over: the terminal's signals
// in their default form and nothing blocked, as a new program expects.
void reset_signals_for_program();

// The signals are ignored for the object's lifetime, then handled as before.
class SignalsIgnored {
public:
    explicit SignalsIgnored(std::initializer_list<int> signals);
    ~SignalsIgnored();
    SignalsIgnored(const SignalsIgnored&) = delete;
    SignalsIgnored& operator=(const SignalsIgnored&) = delete;

private:
    std::vector<std::pair<int, struct sigaction>> saved_;
};

// The monotonic clock in milliseconds. Safe in a signal handler.
long monotonic_milliseconds();

// A descriptor that becomes readable when the child ends, so that a wait for
// it can have a bound; -1 where the system gives none.
int open_process_handle(pid_t child);

// Waits at most `milliseconds` for the child to end and reaps it: its wait
// status, or nothing while it still runs. Without a handle the wait has no
// bound. Safe in a signal handler.
std::optional<int> wait_within(pid_t child, int handle, long milliseconds);

}  // namespace platform
