// Symbolic links followed the way the system's protected-links rule follows
// them, whether or not the system has the rule turned on: in a shared sticky
// folder (a /tmp) a link planted by someone else never leads a read or a
// write of ours onto a file of the user's.
#pragma once
#include <filesystem>
#include <optional>

namespace platform {

// Where the path's symbolic links lead: the file to read or replace, or the
// name to create when nothing stands there yet. A link is followed only when
// it belongs to the user, or its folder is not both sticky and writable by
// everyone, or it belongs to the folder's owner. Nothing for a link refused
// so, a loop of links, or a path that cannot lead to a file.
std::optional<std::filesystem::path> followed_path(std::filesystem::path path);

}  // namespace platform
