// Turns the difference between the cells the terminal shows and the cells
// the program wrote into the fewest bytes we can: only changed cells, cursor
// moves only where the next change is not under the cursor, colour codes
// only when the attribute changes. Pure, so it is tested byte for byte.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/terminal/colour_map.h"
#include "platform/video.h"

namespace platform {

struct RenderStyle {
    ColourDepth depth = ColourDepth::sixteen;
    bool utf8 = true;
};

// What we know of the terminal between two updates. The raw mode keeps
// output processing off, so a line feed moves straight down.
struct TerminalState {
    int row = -1, col = -1;  // -1: not known
    std::optional<std::uint8_t> attr;
    std::optional<bool> cursor_visible;
};

// The bytes that bring the terminal from `shown` to `next` (cells and
// cursor). Without `shown` the terminal's content is not known: it is
// cleared and every cell is drawn. The screen sits at the top-left corner.
std::string render_screen(const VideoBuffer* shown, const VideoBuffer& next, const RenderStyle& style,
                          TerminalState& state);

// The shortest way to move the cursor between two cells.
std::string cursor_move(int from_row, int from_col, int to_row, int to_col);

}  // namespace platform
