// Turns the bytes a terminal sends into the PC's key codes and mouse
// reports. Pure: it is fed bytes and told the time, so every encoding and
// the lone-Escape delay can be tested exactly.
#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// One key as getch delivers it: an ordinary code, or 0 and a second code.
struct KeyPress {
    int code = 0;
    int second = -1;  // only for extended keys (code 0)
    bool operator==(const KeyPress&) const = default;
};

// An xterm mouse report, in 0-based terminal cells.
struct MouseReport {
    enum class Action { press, release, move, wheel_up, wheel_down };
    Action action = Action::move;
    int button = 0;  // 0 left, 1 right, 2 middle; -1 every button (an X10 release)
    int col = 0, row = 0;
    bool operator==(const MouseReport&) const = default;
};

using InputEvent = std::variant<KeyPress, MouseReport>;

class KeyDecoder {
public:
    using Time = std::chrono::steady_clock::time_point;

    KeyDecoder(std::chrono::milliseconds escape_delay, bool utf8);

    // Decodes bytes that arrived at `now`; complete keys go to out.
    void feed(std::string_view bytes, Time now, std::vector<InputEvent>& out);

    // Called when no byte came until `now`: a sequence still open whose
    // delay is over is settled (a lone Escape becomes 27; a cut-off escape
    // sequence is dropped; a paste whose end never came is over). feed
    // does the same first, for bytes that come after the deadline.
    void expire(Time now, std::vector<InputEvent>& out);

    // When expire should be called, while a sequence is open: one delay
    // after its last byte, so that a sequence split by a slow line is still
    // read whole. Settled at the deadline itself, pending until then.
    std::optional<Time> deadline() const;

    // Forgets any open sequence (after the terminal was handed away).
    void reset();

private:
    enum class State { ground, escape, csi, ss3, linux_fn, x10_mouse, utf8, paste };

    void take(unsigned char b, std::vector<InputEvent>& out);
    void ground(unsigned char b, std::vector<InputEvent>& out);
    void escape(unsigned char b, std::vector<InputEvent>& out);
    void csi(unsigned char b, std::vector<InputEvent>& out);
    void ss3(unsigned char b, std::vector<InputEvent>& out);
    void linux_fn(unsigned char b, std::vector<InputEvent>& out);
    void utf8_continuation(unsigned char b, std::vector<InputEvent>& out);
    void paste(unsigned char b, std::vector<InputEvent>& out);
    void dispatch_csi(char final_byte, std::vector<InputEvent>& out);
    void dispatch_x10_mouse(std::vector<InputEvent>& out);
    void meta_byte(unsigned char b, std::vector<InputEvent>& out);
    void to_ground() { state_ = State::ground; buffer_.clear(); }

    std::chrono::milliseconds delay_;
    bool utf8_;
    State state_ = State::ground;
    std::string buffer_;  // the open sequence's bytes (after the introducer); in a paste, bytes not yet typed
    int utf8_needed_ = 0;
    Time last_byte_{};
};

}  // namespace platform
