// PC text attributes as terminal SGR codes: foreground bits 0-3, background
// bits 4-6, blink bit 7. The PC colour index is the ANSI one with the red
// and blue bits swapped.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

enum class ColourDepth {
    monochrome,  // plain, bold and reverse
    eight,       // SGR 30-37/40-47; bright foregrounds become bold
    sixteen,     // SGR 30-37/90-97 and 40-47
    xterm256,    // as sixteen, but brown is the xterm-256 colour nearest VGA brown
};

// The ANSI colour number (0-7, +8 bright) of a PC colour number.
int ansi_colour(int pc_colour);

// The xterm-256 palette entry nearest the VGA colour of a PC colour number
// (from the 6x6x6 cube and the grey ramp, whose values every xterm-like
// terminal shares; entries 0-15 follow the user's theme).
int xterm256_colour(int pc_colour);

// The escape sequence that changes the terminal from attribute `from`
// (none: unknown, so everything is set) to attribute `to`; empty when
// nothing changes.
std::string sgr_change(std::optional<std::uint8_t> from, std::uint8_t to, ColourDepth depth);

}  // namespace platform
