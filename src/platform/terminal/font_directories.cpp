/*
 * Splits a colon-separated folder list into font folders in the list's order; the overload without
 * an argument passes in the environment's value, with unset treated as empty.
 */
#include "platform/terminal/font_directories.h"

#include <cstdlib>

namespace platform {

std::vector<std::filesystem::path> hershey_font_directories(std::string_view xdg_data_dirs) {
    if (xdg_data_dirs.empty()) xdg_data_dirs = "/usr/local/share:/usr/share";
    std::vector<std::filesystem::path> folders;
    for (std::size_t at = 0; at <= xdg_data_dirs.size();) {
        // The last piece ends at the size, so at then passes it and the loop stops.
        const std::size_t end = std::min(xdg_data_dirs.find(':', at), xdg_data_dirs.size());
        // Only absolute folders count, as the XDG rules say.
        if (end > at && xdg_data_dirs[at] == '/') folders.push_back(std::filesystem::path(xdg_data_dirs.substr(at, end - at)) / "hershey-fonts");
        at = end + 1;
    }
    return folders;
}

std::vector<std::filesystem::path> hershey_font_directories() {
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    return hershey_font_directories(dirs ? dirs : "");
}

}  // namespace platform
