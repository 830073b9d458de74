#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/program_location.h"
#include "platform/terminal/terminal_program.h"
#include "shell/command_line.h"
#include "shell/main_program.h"

namespace {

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
    if (const auto answer = answer_command_line(arguments, platform::installed_companion_directory().string())) {
        if (!written(answer->output, stdout)) {
            std::fputs("solvarium: the answer could not be written\n", stderr);
            return 1;
        }
        written(answer->errors, stderr);
        return answer->status;
    }
    return platform::run_on_terminal("solvarium", run_solvarium);
}
