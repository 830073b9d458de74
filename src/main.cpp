/*
 * Answers command line options that need no screen and exits with the answer's status; otherwise
 * runs the main program on the terminal and returns what that run reports.
 */
#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/terminal/program_location.h"
#include "platform/terminal/terminal_program.h"
#include "shell/command_line.h"
#include "shell/main_program.h"

int main(int argc, char** argv) {
    // Options are answered before the terminal is touched.
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (const auto answer = answer_command_line(arguments, platform::installed_companion_directory().string())) {
        // Error answers go to stderr, which keeps them out of piped output.
        std::fputs(answer->text.c_str(), answer->to_error_stream ? stderr : stdout);
        return answer->status;
    }
    return platform::run_on_terminal("solvarium", run_solvarium);
}
