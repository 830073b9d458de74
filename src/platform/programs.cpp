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
// Without a PATH only the working directory is searched.
std::optional<fs::path> find_program(const std::string& file) {
    if (file.empty()) return std::nullopt;
    const fs::path here = machine().working_directory();
    if (fs::path own = here / file; executable_file(own)) return own;
    if (file.find('/') != std::string::npos) return std::nullopt;
    const std::optional<std::string> path = machine().environment("PATH");
    if (!path) return std::nullopt;
    return find_on_search_path(file, *path, here);
}

// After DOS's search, the companions installed with the program: a bare
// name in their folder beside its binary.
std::optional<fs::path> find_installed_companion(const std::string& file) {
    const fs::path folder = machine().companion_directory();
    if (folder.empty() || file.empty() || file.find('/') != std::string::npos) return std::nullopt;
    fs::path installed = folder / file;
    if (!executable_file(installed)) return std::nullopt;
    return installed;
}

}  // namespace

StartResult run_program(const std::string& file, const std::string& program_name) {
    std::optional<fs::path> program = find_program(file);
    if (!program) program = find_installed_companion(file);
    if (!program) return StartResult::not_found;
    return machine().start_program({*program, program_name});
}

StartResult run_command_interpreter() {
    const std::optional<std::string> shell = machine().environment("SHELL");
    const std::string file = shell && !shell->empty() ? *shell : "/bin/sh";
    const std::optional<fs::path> program = find_program(file);
    if (!program) return StartResult::not_found;
    // argv[0] without a leading '-': an interactive shell, not a login shell.
    return machine().start_program({*program, fs::path(file).filename().string()});
}

}  // namespace platform::dos
