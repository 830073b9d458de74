/*
 * Runs a program between setting up the terminal machine and giving the terminal back, and turns
 * its outcome into an exit code.
 */
#include "platform/terminal/terminal_program.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

namespace platform {

int run_on_terminal(std::string_view name, const std::function<int()>& program, const TerminalOptions& options) {
    // The "%s" formats below need a terminated string, which a string_view does not promise.
    const std::string who(name);
    std::unique_ptr<Machine> pc;
    try {
        pc = make_terminal_machine(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", who.c_str(), e.what());
        return 1;
    }
    set_machine(pc.get());
    int code = 0;
    try {
        code = program();
    } catch (const ProgramExit& exit) {
        code = exit.code;
    } catch (const std::exception& e) {
        // Unregistered before the reset destroys the machine, so the registered pointer never
        // dangles.
        set_machine(nullptr);
        // Give the user their terminal back first, so the reason is readable.
        pc.reset();
        std::fprintf(stderr, "%s: internal error: %s\n", who.c_str(), e.what());
        return 1;
    }
    set_machine(nullptr);
    pc->finish();
    return code;
}

}  // namespace platform
