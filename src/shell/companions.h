// Companion programs and the command shell.
#pragma once
#include <string>

struct Companion {
    const char* file;           // the file started
    const char* program_name;   // passed as the program's name
    const char* message_name;   // used in "%s.exe can't be found ?"
    const char* memory_message;
    const char* start_error_message;
};

// Starts one companion, waits for it and rebuilds the main screen.
void run_companion(const Companion& companion, bool exchange_registers);
void report_missing_program(const std::string& message_name);
void shell_to_dos();

extern const Companion kFormlist, kOhmwise, kCurvex, kMolekit, kSpinlab, kDrifter;
