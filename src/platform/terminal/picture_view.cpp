#include "platform/terminal/picture_view.h"

#include <sys/ioctl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/terminal/cell_renderer.h"
#include "platform/terminal/picture_sampling.h"
#include "platform/terminal/sixel_picture.h"

namespace platform {
namespace {

// A terminal that does not tell its cell size is taken to have the VT340's
// own cells, 10 x 20 pixels.
constexpr int kUsualCellWidth = 10, kUsualCellHeight = 20;

struct SixelLayout {
    double scale;      // terminal pixels per picture pixel
    int width, height;  // the image in terminal pixels
    int cell_width, cell_height;
};

// The picture at its own size, or smaller where the terminal is smaller; its
// last cell row is kept free, so that an image never scrolls the screen.
SixelLayout sixel_layout(const Framebuffer& picture, TerminalGeometry t) {
    SixelLayout l{};
    l.cell_width = t.cell_width > 0 ? t.cell_width : kUsualCellWidth;
    l.cell_height = t.cell_height > 0 ? t.cell_height : kUsualCellHeight;
    const double room_x = double(t.cols) * l.cell_width, room_y = double(t.rows - 1) * l.cell_height;
    l.scale = std::min({1.0, room_x / picture.width(), room_y / picture.height()});
    l.width = std::max(1, int(picture.width() * l.scale));
    l.height = std::max(1, int(picture.height() * l.scale));
    return l;
}

// The image of terminal pixels [area) of the picture as laid out.
std::string sixel_of(const Framebuffer& picture, const SixelLayout& l, PixelRect area) {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(std::size_t(area.width()) * std::size_t(area.height()));
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            pixels.push_back(std::uint8_t(sample_area(picture, x / l.scale, y / l.scale, (x + 1) / l.scale, (y + 1) / l.scale)));
    return encode_sixel(pixels, area.width(), area.height());
}

}  // namespace

TerminalGeometry terminal_geometry(int tty) {
    winsize ws{};
    if (::ioctl(tty, TIOCGWINSZ, &ws) != 0) return {};
    TerminalGeometry g{ws.ws_row, ws.ws_col, 0, 0};
    if (ws.ws_col > 0 && ws.ws_row > 0) g.cell_width = ws.ws_xpixel / ws.ws_col, g.cell_height = ws.ws_ypixel / ws.ws_row;
    return g;
}

void PictureView::reset() {
    shown_picture_.reset();
    shown_blocks_.reset();
}

std::string PictureView::update(const Framebuffer& picture, PictureForm form, TerminalGeometry terminal,
                                ColourDepth depth) {
    if (form != form_) reset();
    form_ = form;
    // Asked at every wait for input: a picture already shown costs one comparison.
    if (shown_picture_ && shown_on_ == terminal && *shown_picture_ == picture) return {};
    std::string out =
        form == PictureForm::sixel ? update_sixel(picture, terminal) : update_blocks(picture, depth);
    shown_picture_ = picture;
    shown_on_ = terminal;
    return out;
}

std::string PictureView::update_sixel(const Framebuffer& picture, TerminalGeometry terminal) {
    const SixelLayout l = sixel_layout(picture, terminal);
    std::string out;
    PixelRect area{0, 0, l.width, l.height};
    int row = 0, col = 0;
    if (!shown_picture_ || shown_picture_->width() != picture.width() || shown_picture_->height() != picture.height()) {
        out = "\x1b[?25l\x1b[0m\x1b[H\x1b[2J";
    } else {
        const PixelRect changed = difference(*shown_picture_, picture);
        if (changed.empty()) return {};
        // The changed pixels in terminal pixels, widened to whole cells: an
        // image can only start at a cell's corner.
        col = int(std::floor(changed.left * l.scale)) / l.cell_width;
        row = int(std::floor(changed.top * l.scale)) / l.cell_height;
        const int right = int(std::ceil(changed.right * l.scale)), bottom = int(std::ceil(changed.bottom * l.scale));
        area = {col * l.cell_width, row * l.cell_height,
                std::min(l.width, (right + l.cell_width - 1) / l.cell_width * l.cell_width),
                std::min(l.height, (bottom + l.cell_height - 1) / l.cell_height * l.cell_height)};
    }
    return out + cursor_move(-1, -1, row, col) + sixel_of(picture, l, area);
}

std::string PictureView::update_blocks(const Framebuffer& picture, ColourDepth depth) {
    BlockGrid next = block_grid(picture, kBlockRows, kBlockCols);
    std::string out = render_blocks(shown_blocks_ ? &*shown_blocks_ : nullptr, next, depth);
    shown_blocks_ = std::move(next);
    return out;
}

}  // namespace platform
