// Solvarium: an interactive formula solver and physics tutorial.
#include <cstdio>
#include <exception>

#include "platform/terminal/terminal_machine.h"
#include "shell/main_program.h"

int main() {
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
    }
    pc->finish();
    platform::set_machine(nullptr);
    return code;
}
