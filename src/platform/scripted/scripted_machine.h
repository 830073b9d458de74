// The test backend: keys and mouse events queued by the test, a fixed clock
// and a temporary working directory. When the program waits and nothing is
// left in the script, the run ends with ScriptEnded so the test can read
// the screen.
#pragma once
#include <deque>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/machine.h"

namespace platform {

struct ScriptEnded {};
// The program polled without ever waiting: it would spin forever.
struct WaitLimitExceeded {};

class ScriptedMachine : public Machine {
public:
    ScriptedMachine();  // makes a fresh temporary working directory
    ~ScriptedMachine() override;
    ScriptedMachine(const ScriptedMachine&) = delete;
    ScriptedMachine& operator=(const ScriptedMachine&) = delete;

    // Script: each step is taken in when the program waits.
    void type(std::string_view utf8_text);  // one key per character ("\r" is Enter, "\x1b" Escape)
    void key(int code);                     // one ordinary key code
    void extended(int second_code);         // 0 then the second code (F1 is 59)
    void click(int row, int col);           // left press and release at a cell
    void click_with_right_held(int row, int col);
    void set_clock(LocalTime t);            // the clock moves when this step is taken
    void let_time_pass();                   // a wait sees its deadline pass, with no input
    bool script_empty() const { return script_.empty(); }

    LocalTime clock{};
    bool has_colour = true;
    std::set<VideoMode> graphics_modes;  // the graphics modes the display shows
    std::vector<std::filesystem::path> system_fonts;

    std::optional<SteadyTime> next_minute() const override;
    LocalTime local_time() const override { return clock; }
    bool colour_display() const override { return has_colour; }
    bool can_show(VideoMode mode) override { return graphics_modes.count(mode) != 0; }
    std::vector<std::filesystem::path> font_directories() const override { return system_fonts; }
    std::filesystem::path working_directory() const override { return dir_; }

protected:
    bool take_input(bool block, std::optional<SteadyTime> deadline) override;

private:
    struct Keys { std::vector<int> codes; };
    struct Click { int row, col; bool right_held; };
    struct Clock { LocalTime time; };
    struct Pause {};
    using Step = std::variant<Keys, Click, Clock, Pause>;

    std::deque<Step> script_;
    std::filesystem::path dir_;
    bool release_pending_ = false;
    long polls_without_wait_ = 0;
};

}  // namespace platform
