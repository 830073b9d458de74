#include "shell/main_program.h"

// Placeholder until this piece is built.
int run_solvarium() { return 0; }
