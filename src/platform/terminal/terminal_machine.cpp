#include "platform/terminal/terminal_machine.h"

#include <poll.h>
#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "platform/terminal/child_process.h"
#include "platform/terminal/cell_renderer.h"
#include "platform/terminal/child_programs.h"
#include "platform/terminal/device_attributes.h"
#include "platform/terminal/font_directories.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/picture_view.h"
#include "platform/terminal/print_spooler.h"
#include "platform/terminal/program_location.h"
#include "platform/terminal/terminal_session.h"
#include "platform/terminal/terminal_traits.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// The clock tick looks a little after the minute has turned, so that the
// time it then reads is already the new minute.
constexpr auto kPastTheMinute = std::chrono::milliseconds(20);

int milliseconds_until(std::optional<SteadyTime> until, SteadyTime now) {
    if (!until) return -1;
    if (*until <= now) return 0;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*until - now).count();
    return static_cast<int>(std::min<decltype(wait)>(wait, 24 * 60 * 60 * 1000));
}

bool row_is_blank(const VideoBuffer& screen, int row) {
    for (int col = 0; col < VideoBuffer::kCols; ++col)
        if (screen.at(row, col).ch != ' ' && screen.at(row, col).ch != 0) return false;
    return true;
}

std::optional<SteadyTime> earliest(std::optional<SteadyTime> a, std::optional<SteadyTime> b) {
    if (!a) return b;
    if (!b) return a;
    return std::min(*a, *b);
}

class TerminalMachine final : public Machine {
public:
    TerminalMachine(const TerminalEnvironment& env, const TerminalOptions& options)
        : decoder_(escape_delay(env.escape_delay), utf8_locale(env.locale)),
          style_{colour_depth(env), utf8_locale(env.locale)},
          directory_(std::filesystem::current_path()),
          size_(session_.size()) {
        mouse.installed = true;
        if (options.report_all_mouse_motion) session_.report_all_motion();
    }

    ~TerminalMachine() override = default;
    TerminalMachine(const TerminalMachine&) = delete;
    TerminalMachine& operator=(const TerminalMachine&) = delete;

    std::optional<SteadyTime> next_minute() const override {
        const auto into_minute = std::chrono::system_clock::now().time_since_epoch() % std::chrono::minutes(1);
        return Clock::now() + (std::chrono::minutes(1) - into_minute) + kPastTheMinute;
    }

    LocalTime local_time() const override {
        const std::time_t now = std::time(nullptr);
        std::tm t{};
        ::localtime_r(&now, &t);
        return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min};
    }

    bool colour_display() const override { return style_.depth != ColourDepth::monochrome; }
    std::filesystem::path working_directory() const override { return directory_; }

    std::vector<std::filesystem::path> companion_directories() const override {
        return {installed_companion_directory(), binary_directory()};
    }

    std::optional<std::string> environment(const std::string& name) const override {
        const char* value = std::getenv(name.c_str());
        return value ? std::optional<std::string>(value) : std::nullopt;
    }

    // The 640 x 480 mode needs sixels; the 640 x 350 one also shows in
    // quadrant blocks, which take UTF-8 and colours.
    bool can_show(VideoMode mode) override {
        if (!fits()) return false;
        if (sixel_terminal()) return true;
        return mode == VideoMode::ega_640x350 && style_.utf8 && style_.depth != ColourDepth::monochrome;
    }
    std::vector<std::filesystem::path> font_directories() const override { return hershey_font_directories(); }

    StartResult start_program(const ProgramStart& start) override {
        release_terminal();
        const StartResult result = start_and_wait(start, directory_);
        reclaim_terminal();
        return result;
    }

    bool printer_ready() override { return find_spooler(spooler_search_path()).has_value(); }

    bool print(const std::string& bytes) override {
        const std::optional<std::filesystem::path> spooler = find_spooler(spooler_search_path());
        return spooler && spool(*spooler, bytes);
    }

    void finish() override {
        if (!session_.active()) return;
        // The program ends with the terminal cooked: its keys must not turn
        // the end into an ending by a signal.
        keyboard_signals_.emplace({SIGINT, SIGQUIT, SIGTSTP});
        session_.stop_mouse_and_drain();
        session_.leave(screen_left_behind());
    }

protected:
    bool take_input(bool block, std::optional<SteadyTime> deadline) override;

private:
    // The child has the terminal as the user left it, without our modes.
    void release_terminal() {
        if (!session_.active()) return;
        // From the moment the modes are off the terminal's keys raise their
        // signals again while our handlers are still in place: for the whole
        // hand-over they are ignored, as a shell ignores them while a job runs.
        keyboard_signals_.emplace({SIGINT, SIGQUIT, SIGTSTP});
        session_.stop_mouse_and_drain();
        // The child starts on a clear screen that shows what ours showed
        // (the shell's greeting), not on whatever the last child left there.
        session_.leave(screen_left_behind());
        mouse.release(0);
        mouse.release(1);
    }

    void reclaim_terminal() {
        if (session_.active()) return;
        session_.enter();
        session_.discard_input();
        keyboard_signals_.reset();
        decoder_.reset();
        repaint_all();
    }

    // The C library's own search path when PATH is not set.
    std::string spooler_search_path() const { return environment("PATH").value_or("/bin:/usr/bin"); }

    void repaint_all() {
        shown_.reset();
        picture_.reset();
        state_ = TerminalState{};  // the terminal was someone else's: nothing about it is known
        notice_shown_ = false;
        size_ = session_.size();
    }
    bool fits() const {
        // A terminal that does not tell its size is taken at its word.
        return (size_.rows == 0 && size_.cols == 0) ||
               (size_.rows >= VideoBuffer::kRows && size_.cols >= VideoBuffer::kCols);
    }
    void handle_signals();
    void show();
    void show_picture();
    bool sixel_terminal();
    bool deliver(const std::vector<InputEvent>& events);
    bool take_mouse(const MouseReport& report);
    std::string screen_left_behind() const;

    TerminalSession session_;
    KeyDecoder decoder_;
    RenderStyle style_;
    TerminalState state_;
    std::optional<VideoBuffer> shown_;
    bool notice_shown_ = false;
    PictureView picture_;
    bool picture_on_screen_ = false;
    std::optional<bool> sixels_;
    std::filesystem::path directory_;
    TerminalSize size_;
    std::optional<SignalsIgnored> keyboard_signals_;
};

void TerminalMachine::handle_signals() {
    for (const int sig : session_.take_signals()) {
        if (sig == SIGTSTP) {
            session_.suspend();
            decoder_.reset();
        } else if (sig == SIGCONT) {
            session_.enter();  // whoever stopped us may have changed the modes
        }
        repaint_all();
    }
}

void TerminalMachine::show() {
    if (!fits()) {
        if (notice_shown_) return;
        session_.write_all("\x1b[0m\x1b[H\x1b[2J\x1b[?25l" + size_notice(size_.cols));
        notice_shown_ = true;
        shown_.reset();
        picture_.reset();
        state_ = TerminalState{};
        return;
    }
    if (graphics.in_graphics()) {
        show_picture();
        return;
    }
    if (picture_on_screen_) {
        picture_on_screen_ = false;
        repaint_all();  // the text screen comes back whole, over every trace of the picture
    }
    const std::string bytes = render_screen(shown_ ? &*shown_ : nullptr, video, style_, state_);
    if (bytes.empty()) return;  // the terminal already shows every cell
    session_.write_all(bytes);
    shown_ = video;
}

void TerminalMachine::show_picture() {
    const PictureForm form = sixel_terminal() ? PictureForm::sixel : PictureForm::blocks;
    const std::string bytes = picture_.update(graphics.picture(), form, terminal_geometry(session_.tty()), style_.depth);
    picture_on_screen_ = true;
    if (bytes.empty()) return;
    session_.write_all(bytes);
    state_ = TerminalState{};  // the picture left the cursor and the colours somewhere
    state_.cursor_visible = false;
}

// Asked once, with a wait short enough not to be seen: a terminal that
// does not answer has no sixels. Keys typed meanwhile are kept.
bool TerminalMachine::sixel_terminal() {
    if (sixels_) return *sixels_;
    constexpr auto kAnswerWait = std::chrono::milliseconds(100);
    session_.write_all(kDeviceAttributesQuery);
    const SteadyTime deadline = Clock::now() + kAnswerWait;
    std::string answer;
    std::optional<std::vector<int>> attributes;
    while (!attributes && !session_.lost()) {
        const int timeout = milliseconds_until(deadline, Clock::now());
        if (timeout == 0) break;
        pollfd watched{session_.tty(), POLLIN, 0};
        const int ready = ::poll(&watched, 1, timeout);
        if (ready < 0 && errno != EINTR) break;
        if (ready > 0) answer += session_.read_input();
        attributes = take_device_attributes(answer);
    }
    std::vector<InputEvent> events;
    decoder_.feed(answer, Clock::now(), events);
    deliver(events);
    sixels_ = attributes && has_sixel_graphics(*attributes);
    return *sixels_;
}

bool TerminalMachine::take_mouse(const MouseReport& report) {
    const bool inside = VideoBuffer::inside(report.row, report.col);
    const int x = std::clamp(report.col, 0, VideoBuffer::kCols - 1) * 8;
    const int y = std::clamp(report.row, 0, VideoBuffer::kRows - 1) * 8;
    switch (report.action) {
        case MouseReport::Action::press:
            // A press beside the screen would land on its edge cells: not a click.
            if (!inside || report.button < 0 || report.button > 1) return false;
            mouse.move_to(x, y);
            mouse.press(report.button);
            return true;
        case MouseReport::Action::release:
            // The position stays where the press was: a click chooses what it pressed.
            if (report.button < 0 || report.button == 0) mouse.release(0);
            if (report.button < 0 || report.button == 1) mouse.release(1);
            return true;
        case MouseReport::Action::move:
            mouse.move_to(x, y);
            return true;
        case MouseReport::Action::wheel_up:
        case MouseReport::Action::wheel_down:
            if (!inside) return false;
            mouse.turn_wheel(report.action == MouseReport::Action::wheel_up ? -1 : 1);
            return true;
    }
    return false;
}

bool TerminalMachine::deliver(const std::vector<InputEvent>& events) {
    bool taken = false;
    for (const InputEvent& event : events) {
        if (const auto* report = std::get_if<MouseReport>(&event)) {
            // While the screen cannot be seen only a release counts, so no button sticks.
            if (fits() || report->action == MouseReport::Action::release) taken |= take_mouse(*report);
        } else if (const auto* key = std::get_if<KeyPress>(&event); key && fits()) {
            push_key(key->code);
            if (key->code == 0) push_key(key->second);
            taken = true;
        }
    }
    return taken;
}

bool TerminalMachine::take_input(bool block, std::optional<SteadyTime> deadline) {
    std::vector<InputEvent> events;
    for (bool first_pass = true;; first_pass = false) {
        handle_signals();
        show();
        events.clear();
        SteadyTime now = Clock::now();
        decoder_.expire(now, events);
        if (deliver(events)) return true;
        if (!block && !first_pass) return false;
        if (block && deadline && now >= *deadline) return false;

        const int timeout = block ? milliseconds_until(earliest(deadline, decoder_.deadline()), now) : 0;
        pollfd watched[2] = {{session_.tty(), POLLIN, 0}, {session_.wake_fd(), POLLIN, 0}};
        const int ready = ::poll(watched, 2, timeout);
        if (ready < 0) {
            if (errno == EINTR) continue;
            throw ProgramExit{1};
        }
        if (watched[0].revents & POLLIN) {
            const std::string bytes = session_.read_input();
            events.clear();
            decoder_.feed(bytes, Clock::now(), events);
            if (deliver(events)) return true;
        } else if (watched[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
            session_.read_input();  // tells a hang-up from a passing error
        }
        if (session_.lost()) throw ProgramExit{1};
        if (!block && !(watched[1].revents & POLLIN)) return false;
    }
}

std::string TerminalMachine::screen_left_behind() const {
    // For the shell that follows us, or the child we start: only what was
    // written shows, on the terminal's own background, with the cursor where
    // the program left it so the prompt comes there.
    VideoBuffer blank;
    VideoBuffer last = video;
    last.cursor_visible = true;
    // After a one-line failure message the cursor sits behind its text; the
    // prompt goes to the next line rather than onto the message.
    if (!row_is_blank(last, last.cursor_row) && last.cursor_row + 1 < VideoBuffer::kRows) {
        ++last.cursor_row;
        last.cursor_col = 0;
    }
    TerminalState from_clear;
    from_clear.row = 0, from_clear.col = 0;
    from_clear.attr = 7;
    from_clear.cursor_visible = true;
    return "\x1b[H\x1b[2J" + render_screen(&blank, last, style_, from_clear) + "\x1b[0m";
}

}  // namespace

std::unique_ptr<Machine> make_terminal_machine(const TerminalOptions& options) {
    return std::make_unique<TerminalMachine>(read_terminal_environment(), options);
}

}  // namespace platform
