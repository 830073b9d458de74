// A child program's start, as the machine makes it and DOS told its outcome.
#pragma once
#include <filesystem>
#include <string>

namespace platform {

// How a start of a child program went, in the three failures DOS told apart.
enum class StartResult { ran, not_found, no_memory, failed };

// A child program, already found, to start in the working directory and wait
// for: argv[0] is name, the environment is inherited, and the terminal is the
// child's while it runs.
struct ProgramStart {
    std::filesystem::path file;
    std::string name;
};

}  // namespace platform
