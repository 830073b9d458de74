// The whole run: start-up, the main menu loop, the quit question and the
// exit screen. Returns the exit code (0 after the quit question).
#pragma once

int run_solvarium();
