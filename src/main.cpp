#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"
#include "platform/terminal/program_location.h"
#include "platform/terminal/terminal_program.h"
#include "shell/command_line.h"
#include "shell/main_program.h"

namespace {

// The machine the commands answer on: a screen in memory, for the result
// lines a solver writes in a form of its own, and nothing else: no
// terminal, no keys, no files, no programs, no printer.
class OffScreenMachine : public platform::Machine {
public:
    std::optional<platform::SteadyTime> next_minute() const override { return std::nullopt; }
    platform::LocalTime local_time() const override { return {}; }
    bool colour_display() const override { return true; }
    std::filesystem::path working_directory() const override { return {}; }
    std::vector<std::filesystem::path> companion_directories() const override { return {}; }
    std::optional<std::string> environment(const std::string&) const override { return std::nullopt; }
    platform::StartResult start_program(const platform::ProgramStart&) override { return platform::StartResult::failed; }
    bool printer_ready() override { return false; }
    bool print(const std::string&) override { return false; }

protected:
    // Nothing is ever typed here: a wait for a key would be a wait forever.
    bool take_input(bool block, std::optional<platform::SteadyTime>) override {
        if (block) throw platform::ProgramExit{1};
        return false;
    }
};

// Writes the whole text and flushes it; false when the stream refused it
// (a full disk, a closed pipe).
bool written(const std::string& text, std::FILE* stream) {
    if (text.empty()) return true;
    const bool put = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    return std::fflush(stream) == 0 && put;
}

}  // namespace

int main(int argc, char** argv) {
    // Options and commands are answered before the terminal is touched.
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    std::optional<CommandLineAnswer> answer;
    {
        OffScreenMachine off_screen;
        platform::set_machine(&off_screen);
        try {
            answer = answer_command_line(arguments, platform::installed_companion_directory().string());
        } catch (const platform::ProgramExit& e) {
            answer = CommandLineAnswer{e.code, "", "solvarium: the answer waited for a key\n"};
        }
        platform::set_machine(nullptr);
    }
    if (answer) {
        if (!written(answer->output, stdout)) {
            std::fputs("solvarium: the answer could not be written\n", stderr);
            return 1;
        }
        written(answer->errors, stderr);
        return answer->status;
    }
    return platform::run_on_terminal("solvarium", run_solvarium);
}
