// Finding a program's file the way DOS and the shells do: a regular file
// this process may execute, looked for along a PATH-style list.
#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// A regular file that this process may execute.
bool executable_file(const std::filesystem::path& candidate);

// An executable file nobody but the user or the system could have put or
// changed there: it and the folders it is in (by its name, and where a link
// leads) belong to the user or to root and are not writable by group or
// others, the check ssh makes of its files.
bool trusted_program(const std::filesystem::path& candidate);

// What a search takes as the program: executable_file or trusted_program.
using ProgramTest = bool (*)(const std::filesystem::path&);

// The first directory of a PATH-style list that holds `name` as a file the
// test takes. Empty and relative entries are taken from `base`, as the
// shells take them from the current directory.
std::optional<std::filesystem::path> find_on_search_path(std::string_view name, std::string_view directories,
                                                         const std::filesystem::path& base,
                                                         ProgramTest takes = executable_file);

}  // namespace platform
