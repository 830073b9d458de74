// What the user's terminal can do, judged from the environment it gives us:
// its type, its colour claim, the locale and the Escape delay. Pure, so
// every rule is tested without a terminal.
#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/terminal/colour_map.h"

namespace platform {

struct TerminalEnvironment {
    std::string term;          // TERM
    std::string colour_term;   // COLORTERM
    std::string locale;        // the first of LC_ALL, LC_CTYPE, LANG that is set
    std::string escape_delay;  // ESCDELAY
    std::optional<int> terminfo_colours;  // "colors" from the terminal description, when found
};

// Reads the environment variables and looks the terminal description up.
TerminalEnvironment read_terminal_environment();

ColourDepth colour_depth(const TerminalEnvironment& env);
bool utf8_locale(std::string_view locale);

// How long a lone Escape waits for the rest of a sequence.
std::chrono::milliseconds escape_delay(std::string_view escdelay);

// The one line shown while the terminal is smaller than the screen,
// fitted to the width.
std::string size_notice(int columns);

}  // namespace platform
