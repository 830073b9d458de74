#include "shell/program_screens.h"

// Placeholder until this piece is built.
void show_program_information() {}
void show_credits(int) {}
