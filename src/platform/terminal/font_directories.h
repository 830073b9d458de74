// Where the system keeps its Hershey fonts: hershey-fonts/ in each folder
// of XDG_DATA_DIRS, the list of shared-data folders that Linux desktops
// follow (/usr/local/share and /usr/share when it is not set).
#pragma once
#include <filesystem>
#include <string_view>
#include <vector>

namespace platform {

std::vector<std::filesystem::path> hershey_font_directories(std::string_view xdg_data_dirs);
std::vector<std::filesystem::path> hershey_font_directories();  // from the environment

}  // namespace platform
