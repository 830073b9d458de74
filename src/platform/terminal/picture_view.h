// The graphics mode's picture in the user's terminal: a sixel image where
// the terminal draws sixels, else quadrant block cells. After the first
// showing only what changed is sent: in sixels, the band of cells over the
// changed pixels as a small image at its place; in blocks, the changed cells.
#pragma once
#include <optional>
#include <string>

#include "platform/graphics/framebuffer.h"
#include "platform/terminal/block_picture.h"
#include "platform/terminal/colour_map.h"

namespace platform {

enum class PictureForm { sixel, blocks };

// The terminal's size in cells and, when it tells, the size of a cell in pixels.
struct TerminalGeometry {
    int rows = 0, cols = 0;
    int cell_width = 0, cell_height = 0;  // 0: not told
    bool operator==(const TerminalGeometry&) const = default;
};

// The terminal's size as the kernel knows it.
TerminalGeometry terminal_geometry(int tty);

class PictureView {
public:
    // The terminal shows something else: the next update draws it all.
    void reset();
    // The bytes that bring the terminal to show the picture.
    std::string update(const Framebuffer& picture, PictureForm form, TerminalGeometry terminal, ColourDepth depth);

private:
    std::string update_sixel(const Framebuffer& picture, TerminalGeometry terminal);
    std::string update_blocks(const Framebuffer& picture, ColourDepth depth);

    std::optional<Framebuffer> shown_picture_;
    TerminalGeometry shown_on_;
    std::optional<BlockGrid> shown_blocks_;
    PictureForm form_ = PictureForm::blocks;
};

// The block form takes the 80 x 25 cells at the top-left corner, as every
// screen does, whatever the terminal's size.
inline constexpr int kBlockRows = 25, kBlockCols = 80;

}  // namespace platform
