// The terminal's answer to the Device Attributes query (ESC [ c): ESC [ ?
// then its attributes separated by ";" and a final "c". Attribute 4 says
// that it draws sixel graphics.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace platform {

inline constexpr const char* kDeviceAttributesQuery = "\x1b[c";

// Finds a complete answer in what the terminal sent, takes it out (the rest
// stays, typed keys among it) and returns the attributes.
std::optional<std::vector<int>> take_device_attributes(std::string& bytes);

bool has_sixel_graphics(const std::vector<int>& attributes);

}  // namespace platform
