// The test backend: keys and mouse events queued by the test, a fixed clock,
// a temporary working directory, an environment of the test's own, and
// program starts and print jobs recorded instead of made. When the program
// waits and nothing is left in the script, the run ends with ScriptEnded so
// the test can read the screen.
#pragma once
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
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
    void move_mouse(int row, int col);      // the pointer moves to a cell, no button held
    void turn_wheel(int notches);           // the mouse wheel: down when positive
    void set_clock(LocalTime t);            // the clock moves when this step is taken
    // Runs a check of the test's when the program first waits at this point
    // of the script, so one run can be looked at in several places. Steps
    // the check scripts come next, before the rest of the script.
    void check(std::function<void()> at_this_step);
    void let_time_pass();                   // a wait sees its deadline pass, with no input
    // Looks at every screen the program waits on, before the script's own
    // checks: a test's rule that holds on every screen.
    std::function<void()> at_every_wait;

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

    // No companions of the program's own unless the test names their folders.
    std::filesystem::path installed_companions;
    std::filesystem::path binary_directory;
    std::vector<std::filesystem::path> companion_directories() const override {
        return {installed_companions, binary_directory};
    }

    // The environment the program reads: empty unless the test sets it, so no
    // run depends on the PATH or SHELL the tests were started with.
    std::map<std::string, std::string> environment_variables;
    std::optional<std::string> environment(const std::string& name) const override;

    // Every start the program made, in order. on_program_start stands in for
    // the child (it may change the working directory's files) and says how
    // the start went; without it every start ran.
    std::vector<ProgramStart> program_starts;
    std::function<StartResult(const ProgramStart&)> on_program_start;
    StartResult start_program(const ProgramStart& start) override;

    // The printer: whether it is ready, whether it takes a job, and every job it took.
    struct Printer {
        bool ready = true;
        bool takes_jobs = true;
        std::vector<std::string> jobs;
    } printer;
    bool printer_ready() override { return printer.ready; }
    bool print(const std::string& bytes) override;

protected:
    bool take_input(bool block, std::optional<SteadyTime> deadline) override;

private:
    struct Keys { std::vector<int> codes; };
    struct Click { int row, col; bool right_held; };
    struct Clock { LocalTime time; };
    struct Check { std::function<void()> run; };
    struct Move { int row, col; };
    struct Pause {};
    struct Wheel { int notches; };
    using Step = std::variant<Keys, Click, Clock, Check, Move, Pause, Wheel>;

    void add(Step step);

    std::deque<Step> script_;
    bool check_running_ = false;
    std::size_t steps_from_check_ = 0;
    std::filesystem::path dir_;
    bool release_pending_ = false;
    long polls_without_wait_ = 0;
};

}  // namespace platform
