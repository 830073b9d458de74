// The colour graphics adapter of the stand-in PC: the default (text) mode
// and the two 16-colour graphics modes, each with its framebuffer, a current
// colour and a current position, and the BIOS text that lands in the
// picture while a graphics mode is set. It draws into memory only; the
// backend shows the picture.
#pragma once
#include <cstdint>
#include <optional>

#include "platform/graphics/framebuffer.h"

namespace platform {

enum class VideoMode {
    text,          // the default mode: the 80x25 text screen
    ega_640x350,   // 16 colours, 640 x 350
    vga_640x480,   // 16 colours, 640 x 480
};

// Where BIOS text goes in a graphics mode: 80 columns of 8-pixel cells. The
// 640 x 480 mode takes 13-pixel rows, so that a box of 37 rows (35 inside)
// fills its height as 25 rows of 14 pixels fill the 640 x 350 mode.
struct ModeGeometry {
    int width, height;
    int cell_width, cell_height;
    int text_rows;
};

std::optional<ModeGeometry> geometry(VideoMode mode);  // none for the text mode

class GraphicsAdapter {
public:
    // Sets a mode, as the adapter does: the picture is cleared, the colour is
    // the brightest and the position the top-left corner.
    void set_mode(VideoMode mode);
    VideoMode mode() const { return mode_; }
    bool in_graphics() const { return mode_ != VideoMode::text; }

    const Framebuffer& picture() const { return picture_; }
    int width() const { return picture_.width(); }
    int height() const { return picture_.height(); }

    void set_colour(int colour) { colour_ = colour & 15; }
    int colour() const { return colour_; }
    void move_to(Point p) { position_ = p; }
    Point position() const { return position_; }

    void plot(int x, int y) { picture_.plot(x, y, colour_); }
    void line(Point from, Point to);  // in the current colour, both ends drawn
    void note_text(PictureText text) { picture_.note_text(std::move(text)); }

    // BIOS text in a graphics mode: a character cell drawn in the colour of
    // its attribute's foreground on black, and a rectangle of cells cleared
    // (the text window). Rows and columns beyond the picture are clipped.
    void write_cell(int row, int col, std::uint8_t ch, int attr);
    void clear_cells(int top, int left, int bottom, int right);

private:
    PixelRect cell_rect(int row, int col) const;

    VideoMode mode_ = VideoMode::text;
    std::optional<ModeGeometry> cells_;
    Framebuffer picture_;
    int colour_ = 15;
    Point position_;
};

}  // namespace platform
