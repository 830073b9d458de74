/*
 * Works out from the environment and the terminfo colour count how the terminal is to be drawn on
 * and read. read_terminal_environment gathers the raw values once; colour_depth, utf8_locale and
 * escape_delay then judge what they are passed and read no variables themselves. size_notice
 * stands apart and needs only the window's width.
 */
#include "platform/terminal/terminal_traits.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>

#include "platform/terminal/terminfo.h"

namespace platform {
namespace {

constexpr std::chrono::milliseconds kDefaultEscapeDelay{25};
constexpr std::chrono::milliseconds kLongestEscapeDelay{1000};

// Terminal families whose descriptions claim 8 colours although every one
// of them shows the bright foregrounds (SGR 90-97) as colours of their own.
constexpr std::array<std::string_view, 6> kBrightCapableFamilies = {
    "xterm", "screen", "tmux", "rxvt", "vte", "alacritty",
};

// Types that show no colour even when their description is missing.
constexpr std::array<std::string_view, 5> kMonochromeTypes = {"dumb", "vt52", "vt100", "vt102", "vt220"};

// Ordered from longest to shortest, because size_notice takes the first one that fits.
constexpr std::array<std::string_view, 4> kSizeNotices = {
    "Solvarium needs a terminal of at least 80x25 - please enlarge this window",
    "Solvarium needs at least 80x25 - please enlarge",
    "Please enlarge to 80x25",
    "80x25",
};

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The family name must be the whole type or end at a hyphen: "xterm" and "xterm-color" match
// "xterm", "xtermite" does not. The size test comes first and keeps the index in range.
bool in_family(std::string_view term, std::string_view family) {
    return term.starts_with(family) && (term.size() == family.size() || term[family.size()] == '-');
}

}  // namespace

TerminalEnvironment read_terminal_environment() {
    TerminalEnvironment env;
    env.term = variable("TERM");
    env.colour_term = variable("COLORTERM");
    // The first variable that is not empty decides, even against UTF-8: LC_ALL=C hides a LANG of
    // en_US.UTF-8.
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        env.locale = variable(name);
        if (!env.locale.empty()) break;
    }
    env.escape_delay = variable("ESCDELAY");
    env.terminfo_colours = terminfo_colours(env.term);
    return env;
}

// The order of the tests matters: an empty or "dumb" type overrules COLORTERM, and both COLORTERM
// and a "256color" name overrule a lower terminfo count.
ColourDepth colour_depth(const TerminalEnvironment& env) {
    const std::string term = lower(env.term);
    const std::string colour_term = lower(env.colour_term);
    if (term.empty() || term == "dumb") return ColourDepth::monochrome;
    if (colour_term == "truecolor" || colour_term == "24bit") return ColourDepth::xterm256;
    if (term.find("256color") != std::string::npos) return ColourDepth::xterm256;
    if (!env.terminfo_colours) {
        const bool plain = std::find(kMonochromeTypes.begin(), kMonochromeTypes.end(), term) != kMonochromeTypes.end();
        return plain ? ColourDepth::monochrome : ColourDepth::sixteen;
    }
    const int colours = *env.terminfo_colours;
    if (colours < 8) return ColourDepth::monochrome;
    if (colours >= 256) return ColourDepth::xterm256;
    if (colours >= 16) return ColourDepth::sixteen;
    // Only counts from 8 to 15 get here: with 8 colours "xterm" is raised to sixteen, while
    // "linux" stays at eight.
    const bool bright = std::any_of(kBrightCapableFamilies.begin(), kBrightCapableFamilies.end(),
                                    [&](std::string_view family) { return in_family(term, family); });
    return bright ? ColourDepth::sixteen : ColourDepth::eight;
}

bool utf8_locale(std::string_view locale) {
    const std::string l = lower(locale);
    return l.find("utf-8") != std::string::npos || l.find("utf8") != std::string::npos;
}

// The whole string must be a number that fits an int: "50ms", "-1" and an empty value give 25 ms,
// "0" is accepted, and "5000" is cut to 1000 ms.
std::chrono::milliseconds escape_delay(std::string_view escdelay) {
    int ms = 0;
    const auto [end, error] = std::from_chars(escdelay.data(), escdelay.data() + escdelay.size(), ms);
    if (escdelay.empty() || error != std::errc() || end != escdelay.data() + escdelay.size() || ms < 0)
        return kDefaultEscapeDelay;
    return std::min(std::chrono::milliseconds(ms), kLongestEscapeDelay);
}

std::string size_notice(int columns) {
    if (columns <= 0) return "";
    const auto width = static_cast<std::size_t>(columns);
    for (std::string_view notice : kSizeNotices)
        if (notice.size() <= width) return std::string(notice);
    // Narrower than the shortest notice, the window gets its beginning: 3 columns show "80x".
    return std::string(kSizeNotices.back().substr(0, width));
}

}  // namespace platform
