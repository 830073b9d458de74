// The one figure we take from the compiled terminal description: how many
// colours the terminal has. Read from the file itself, so the program needs
// no terminal library and starts no child process.
#pragma once
#include <optional>
#include <string_view>

namespace platform {

// "colors" of a compiled description (either the 16-bit or the 32-bit
// number format), 0 when it names none; nothing when the data is not such
// a description.
std::optional<int> parse_terminfo_colours(std::string_view description);

// Looks the terminal type up where the terminal libraries do ($TERMINFO,
// ~/.terminfo, $TERMINFO_DIRS, the system directories).
std::optional<int> terminfo_colours(std::string_view term);

}  // namespace platform
