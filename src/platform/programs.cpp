#include "platform/programs.h"

#include <filesystem>
#include <optional>

#include "platform/machine.h"
#include "platform/search_path.h"

namespace platform::dos {
namespace {
namespace fs = std::filesystem;

// The search DOS made: own name first, then the PATH directories for a bare
// name. An empty PATH entry means the working directory, as in POSIX shells
// (already searched, so it adds nothing); relative entries are taken from the
// working directory too, since that is the program's current directory.
// Without a PATH only the working directory is searched. A candidate the
// test does not take is passed over for the next place.
std::optional<fs::path> find_program(const std::string& file, ProgramTest takes) {
    if (file.empty()) return std::nullopt;
    const fs::path here = machine().working_directory();
    if (fs::path own = here / file; takes(own)) return own;
    if (file.find('/') != std::string::npos) return std::nullopt;
    const std::optional<std::string> path = machine().environment("PATH");
    if (!path) return std::nullopt;
    return find_on_search_path(file, *path, here, takes);
}

// After DOS's search, the companions that came with the program: a bare
// name in the folders of its binary.
std::optional<fs::path> find_own_companion(const std::string& file) {
    if (file.empty() || file.find('/') != std::string::npos) return std::nullopt;
    for (const fs::path& folder : machine().companion_directories())
        if (fs::path own = folder / file; !folder.empty() && executable_file(own)) return own;
    return std::nullopt;
}

}  // namespace

StartResult run_program(const std::string& file, const std::string& program_name) {
    // A folder others may write (a shared /tmp, a group's project folder)
    // could hold a program planted there under a companion's name.
    std::optional<fs::path> program = find_program(file, trusted_program);
    if (!program) program = find_own_companion(file);
    if (!program) return StartResult::not_found;
    return machine().start_program({*program, program_name});
}

StartResult run_command_interpreter() {
    const std::optional<std::string> shell = machine().environment("SHELL");
    const std::string file = shell && !shell->empty() ? *shell : "/bin/sh";
    const std::optional<fs::path> program = find_program(file, executable_file);
    if (!program) return StartResult::not_found;
    // argv[0] without a leading '-': an interactive shell, not a login shell.
    return machine().start_program({*program, fs::path(file).filename().string()});
}

}  // namespace platform::dos
