/*
 * Fixes how PC attribute bytes become terminal colours: single colours first, then the SGR
 * sequence that leads from one attribute to another at each colour depth.
 */
#include <optional>

#include <gtest/gtest.h>

#include "platform/terminal/colour_map.h"

namespace {

using platform::ColourDepth;

TEST(ColourMap, PcColoursAreAnsiColoursWithRedAndBlueSwapped) {
    // The swap exchanges bits 0 and 2 and leaves bits 1 and 3 alone: PC 3 (0011) gives 6 (0110),
    // PC 9 (1001) gives 12 (1100).
    const int ansi_of_pc[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(platform::ansi_colour(pc), ansi_of_pc[pc]) << "PC colour " << pc;
}

TEST(ColourMap, BrownIsThePaletteColourNearestVgaBrown) {
    EXPECT_EQ(platform::xterm256_colour(6), 130);  // #AF5F00, not the ANSI dark yellow
    EXPECT_EQ(platform::xterm256_colour(0), 16);
    EXPECT_EQ(platform::xterm256_colour(15), 231);
}

TEST(ColourMap, AttributeChangesAsSgrForEachDepth) {
    struct Change {
        // Empty when the terminal's attribute is unknown; the sequence then starts with a reset,
        // so it does not depend on what was set before.
        std::optional<std::uint8_t> from;
        std::uint8_t to;
        ColourDepth depth;
        std::string_view expected;
    };
    const auto sixteen = ColourDepth::sixteen, xterm256 = ColourDepth::xterm256, eight = ColourDepth::eight,
               mono = ColourDepth::monochrome;
    // The low four bits are the foreground, the next three the background and the top bit blink:
    // 0x1F is foreground 15 (97) on background 1 (44). Only the parts that differ are sent. From
    // 0x0E to 0x06 with eight colours both are 33, so dropping bold with 22 is enough.
    const Change changes[] = {
        {std::nullopt, 0x07, sixteen, "\x1b[0;37;40m"},
        {0x07, 0x07, sixteen, ""},
        {0x07, 0x1F, sixteen, "\x1b[97;44m"},
        {0x07, 0x06, sixteen, "\x1b[33m"},
        {0x07, 0x87, sixteen, "\x1b[5m"},  // blink
        {0x87, 0x07, sixteen, "\x1b[25m"},
        // 256 colours: brown stays brown, in front and behind; the rest keep the short codes
        {std::nullopt, 0x06, xterm256, "\x1b[0;38;5;130;40m"},
        {0x07, 0x60, xterm256, "\x1b[30;48;5;130m"},
        {0x60, 0x1E, xterm256, "\x1b[93;44m"},
        // 8 colours: a bright foreground is bold
        {std::nullopt, 0x0F, eight, "\x1b[0;1;37;40m"},
        {0x07, 0x0E, eight, "\x1b[1;33m"},
        {0x0E, 0x06, eight, "\x1b[22m"},
        {0x0E, 0x0B, eight, "\x1b[36m"},
        // monochrome: a coloured background is reverse, a bright foreground bold
        {std::nullopt, 0x07, mono, "\x1b[0m"},
        {std::nullopt, 0x70, mono, "\x1b[0;7m"},
        {0x07, 0x0F, mono, "\x1b[1m"},
        {0x07, 0x30, mono, "\x1b[7m"},
        {0x07, 0x1E, mono, "\x1b[1;7m"},
        {0x70, 0x07, mono, "\x1b[27m"},
        {0x07, 0x8C, mono, "\x1b[1;5m"},
        {0x0E, 0x0B, mono, ""},
    };
    for (const Change& c : changes)
        EXPECT_EQ(platform::sgr_change(c.from, c.to, c.depth), c.expected)
            << "from " << (c.from ? std::to_string(*c.from) : "unknown") << " to " << int{c.to} << ", depth "
            << static_cast<int>(c.depth);
}

}  // namespace
