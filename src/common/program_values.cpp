/*
 * Holds the run's single ProgramValues object; a reset assigns into it, so references to it stay
 * valid.
 */
#include "common/program_values.h"

namespace {
ProgramValues the_program;
}

ProgramValues& program() { return the_program; }

void reset_program() { the_program = ProgramValues{}; }
