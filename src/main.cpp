// Solvarium: an interactive formula solver and physics tutorial.
#include "platform/terminal/terminal_program.h"
#include "shell/main_program.h"

int main() { return platform::run_on_terminal("solvarium", run_solvarium); }
