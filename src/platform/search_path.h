// Finding a program's file the way DOS and the shells do: a regular file
// this process may execute, looked for along a PATH-style list.
#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// A regular file that this process may execute.
bool executable_file(const std::filesystem::path& candidate);

// The first directory of a PATH-style list that holds `name` as an
// executable file. Empty and relative entries are taken from `base`, as the
// shells take them from the current directory.
std::optional<std::filesystem::path> find_on_search_path(std::string_view name, std::string_view directories,
                                                         const std::filesystem::path& base);

}  // namespace platform
