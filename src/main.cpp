// Solvarium: an interactive formula solver and physics tutorial.
#include <cstdio>
#include <exception>
#include <memory>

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
