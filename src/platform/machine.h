// The stand-in PC: screen, keyboard buffer, mouse driver, clock, heap, the
// working directory, the environment, child programs and the printer. Two
// backends exist: the terminal one (the real program) and the scripted one
// (tests), which records program starts and print jobs instead of making them.
#pragma once
#include <chrono>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/graphics/font_service.h"
#include "platform/graphics/graphics_adapter.h"
#include "platform/mouse_driver.h"
#include "platform/near_heap.h"
#include "platform/program_start.h"
#include "platform/video.h"

namespace platform {

// Ends the program with an exit code; thrown so that every resource unwinds.
struct ProgramExit {
    int code;
};

class Machine {
public:
    virtual ~Machine() = default;

    VideoBuffer video;
    MouseDriver mouse;
    NearHeap heap;
    GraphicsAdapter graphics;
    FontService fonts;

    // Keyboard buffer, as getch and kbhit see it: extended keys are 0 then
    // their second code.
    bool key_waiting();  // kbhit: never blocks
    int read_key();      // getch: waits for a key

    // The one wait of the whole program: blocks until some input (key or
    // mouse) has been taken in, or the deadline passes. Returns true when
    // input was taken in.
    bool wait_for_input(std::optional<SteadyTime> deadline = std::nullopt);

    // When the clock tick should next look at the time (the next minute).
    virtual std::optional<SteadyTime> next_minute() const = 0;
    virtual LocalTime local_time() const = 0;

    // Whether the display can show colours (the colour text mode).
    virtual bool colour_display() const = 0;
    // Whether the display can show a graphics mode; the text mode it always shows.
    virtual bool can_show(VideoMode) { return false; }
    // Where the system keeps its Hershey fonts.
    virtual std::vector<std::filesystem::path> font_directories() const { return {}; }

    // Where the program's files live; DOS's current directory.
    virtual std::filesystem::path working_directory() const = 0;
    std::filesystem::path file(std::string_view name) const { return working_directory() / name; }

    // The folders the companions came in, in the order they are looked in:
    // the installed one (lib/solvarium beside the bin/ of the program's
    // binary), then the binary's own folder (a build not installed).
    virtual std::vector<std::filesystem::path> companion_directories() const = 0;

    // A variable of the environment the program reads (PATH, SHELL).
    virtual std::optional<std::string> environment(const std::string& name) const = 0;

    // Starts the program and waits for it to end.
    virtual StartResult start_program(const ProgramStart& start) = 0;

    // Whether the printer can take a job; sends one as it is, false when refused.
    virtual bool printer_ready() = 0;
    virtual bool print(const std::string& bytes) = 0;

    // Called once when the program ends, after the exit screen is drawn.
    virtual void finish() {}

protected:
    // Takes in one piece of input (or waits for it until the deadline when
    // block is true). Returns true when something was taken in.
    virtual bool take_input(bool block, std::optional<SteadyTime> deadline) = 0;
    void push_key(int code) { keys_.push_back(code); }

private:
    std::deque<int> keys_;
};

// The machine the program runs on; set once by main or a test.
Machine& machine();
void set_machine(Machine* m);

}  // namespace platform
