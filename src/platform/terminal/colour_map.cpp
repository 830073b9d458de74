/*
 * Builds colour changes from two attribute bytes: sgr_change splits each into colours and blink,
 * collects codes for what differs in a semicolon-separated list and wraps them in one escape
 * sequence. The colour depth decides whether a bright foreground gets its own code or bold, and
 * whether a background becomes a colour or reverse video. Brown on a 256-colour terminal comes
 * from a table of nearest palette entries, built on first use.
 */
#include "platform/terminal/colour_map.h"

#include <array>
#include <climits>

#include "platform/graphics/palette.h"

namespace platform {
namespace {

constexpr std::array<int, 6> kCubeLevels = {0x00, 0x5F, 0x87, 0xAF, 0xD7, 0xFF};

// Takes 16 to 255 only, as a lower index would reach outside the cube levels. From 232 up it is
// the grey ramp; below, red steps by 36, green by 6 and blue by 1: entry 130 gives i = 114, levels
// 3, 1, 0, so AF 5F 00.
Rgb xterm256_rgb(int index) {
    if (index >= 232) {
        const int v = 8 + 10 * (index - 232);
        return {v, v, v};
    }
    const int i = index - 16;
    return {kCubeLevels[static_cast<std::size_t>(i / 36)], kCubeLevels[static_cast<std::size_t>(i / 6 % 6)],
            kCubeLevels[static_cast<std::size_t>(i % 6)]};
}

int distance(Rgb a, Rgb b) {
    return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
}

struct Look {
    int fg, bg;
    bool blink;
};

Look look_of(std::uint8_t attr) { return {attr & 0x0F, (attr >> 4) & 0x07, (attr & 0x80) != 0}; }

void add(std::string& params, int code) {
    if (!params.empty()) params += ';';
    params += std::to_string(code);
}

// A 256-colour terminal's own first 16 colours have the right hue for every
// PC colour but brown, which themes show as a dark yellow: brown alone takes
// a palette entry, the rest keep the short codes (and the user's theme).
constexpr int kBrown = 6;

void add_palette_entry(std::string& p, int base, int pc_colour) {
    add(p, base);
    add(p, 5);
    add(p, xterm256_colour(pc_colour));
}

void add_foreground(std::string& p, int fg, ColourDepth depth) {
    const int a = ansi_colour(fg);
    switch (depth) {
        case ColourDepth::xterm256:
            if (fg == kBrown) {
                add_palette_entry(p, 38, fg);
                break;
            }
            [[fallthrough]];
        // Bright colours start at 90: PC 12 is ANSI 9, so its code is 91.
        case ColourDepth::sixteen: add(p, a < 8 ? 30 + a : 90 + a - 8); break;
        case ColourDepth::eight: add(p, 30 + (a & 7)); break;
        case ColourDepth::monochrome: break;
    }
}

void add_background(std::string& p, int bg, ColourDepth depth) {
    if (depth == ColourDepth::monochrome) return;
    if (depth == ColourDepth::xterm256 && bg == kBrown) add_palette_entry(p, 48, bg);
    else add(p, 40 + ansi_colour(bg));
}

bool bold(Look l, ColourDepth depth) {
    return (depth == ColourDepth::eight || depth == ColourDepth::monochrome) && (l.fg & 8) != 0;
}

bool reverse(Look l, ColourDepth depth) { return depth == ColourDepth::monochrome && l.bg != 0; }

}  // namespace

int ansi_colour(int pc_colour) {
    const int c = pc_colour & 15;
    // Bits 1 and 3 stay while bits 0 and 2 trade places: PC 6 (0110) becomes 3 (0011).
    return (c & 0b1010) | ((c & 1) << 2) | ((c & 4) >> 2);
}

int xterm256_colour(int pc_colour) {
    // Searched once: the renderer prices colour changes many times a frame.
    static const std::array<int, 16> nearest = [] {
        std::array<int, 16> table{};
        for (std::size_t pc = 0; pc < table.size(); ++pc) {
            int best = 16, best_distance = INT_MAX;
            for (int index = 16; index < 256; ++index) {
                const int d = distance(kVgaPalette[pc], xterm256_rgb(index));
                if (d < best_distance) best = index, best_distance = d;
            }
            table[pc] = best;
        }
        return table;
    }();
    return nearest[static_cast<std::size_t>(pc_colour & 15)];
}

std::string sgr_change(std::optional<std::uint8_t> from, std::uint8_t to, ColourDepth depth) {
    const Look t = look_of(to);
    std::string p;
    if (!from) {
        // The leading 0 clears whatever the terminal had, so only what is on needs a code.
        p = "0";
        if (bold(t, depth)) add(p, 1);
        if (reverse(t, depth)) add(p, 7);
        if (t.blink) add(p, 5);
        if (depth != ColourDepth::monochrome) {
            add_foreground(p, t.fg, depth);
            add_background(p, t.bg, depth);
        }
    } else {
        const Look f = look_of(*from);
        if (bold(f, depth) != bold(t, depth)) add(p, bold(t, depth) ? 1 : 22);
        if (reverse(f, depth) != reverse(t, depth)) add(p, reverse(t, depth) ? 7 : 27);
        if (f.blink != t.blink) add(p, t.blink ? 5 : 25);
        // With eight colours, 7 and 15 share code 37 and differ in bold alone, so 0x07 to 0x0F
        // sends just ESC [ 1 m.
        const bool fg_differs = depth == ColourDepth::eight ? (f.fg & 7) != (t.fg & 7) : f.fg != t.fg;
        if (fg_differs) add_foreground(p, t.fg, depth);
        if (f.bg != t.bg) add_background(p, t.bg, depth);
    }
    // No codes must give no bytes, because ESC [ m with an empty list is a full reset.
    return p.empty() ? std::string() : "\x1b[" + p + "m";
}

}  // namespace platform
