// Solvarium: an interactive formula solver and physics tutorial.
#include <cstdio>
#include <exception>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/terminal/program_location.h"
#include "platform/terminal/terminal_machine.h"
#include "shell/command_line.h"
#include "shell/main_program.h"

int main(int argc, char** argv) {
    // Options are answered before the terminal is touched.
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (const auto answer = answer_command_line(arguments, platform::installed_companion_directory().string())) {
        std::fputs(answer->text.c_str(), answer->to_error_stream ? stderr : stdout);
        return answer->status;
    }

    std::unique_ptr<platform::Machine> pc;
    try {
        pc = platform::make_terminal_machine();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "solvarium: %s\n", e.what());
        return 1;
    }
    platform::set_machine(pc.get());
    int code = 0;
    try {
        code = run_solvarium();
    } catch (const platform::ProgramExit& exit) {
        code = exit.code;
    } catch (const std::exception& e) {
        platform::set_machine(nullptr);
        // Give the user their terminal back first, so the reason is readable.
        pc.reset();
        std::fprintf(stderr, "solvarium: internal error: %s\n", e.what());
        return 1;
    }
    platform::set_machine(nullptr);
    pc->finish();
    return code;
}
