// The graphics adapter's picture and the two ways the terminal shows it.
#include <sixel.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/graphics/graphics_adapter.h"
#include "platform/graphics/palette.h"
#include "platform/terminal/block_picture.h"
#include "platform/terminal/device_attributes.h"
#include "platform/terminal/font_directories.h"
#include "platform/terminal/picture_view.h"
#include "platform/terminal/sixel_picture.h"

namespace {

using namespace platform;

// The cell's pixels as text: '#' drawn, '.' not.
std::string cell_pixels(const GraphicsAdapter& a, int row, int col) {
    // A cell is 8 pixels wide and 14 high: row 7, column 10 covers x 80 to 87 and y 98 to 111.
    // Colour 0 counts as not drawn, so the text tells the shape but not the colour.
    std::string out;
    for (int y = row * 14; y < row * 14 + 14; ++y) {
        for (int x = col * 8; x < col * 8 + 8; ++x) out += a.picture().at(x, y) ? '#' : '.';
        out += '\n';
    }
    return out;
}

TEST(GraphicsAdapter, BoxCornersJoinTheirLinesInTheCell) {
    GraphicsAdapter a;
    a.set_mode(VideoMode::ega_640x350);
    a.write_cell(0, 0, 0xD5, 0x1A);  // "╒" in bright green on blue: a graphics mode draws on black
    EXPECT_EQ(cell_pixels(a, 0, 0),
              "........\n........\n........\n........\n........\n........\n"
              "...#####\n...#....\n...#####\n...#....\n...#....\n...#....\n...#....\n...#....\n");
    // 10 is the low half of the attribute 0x1A; the high half, 1, is the blue that is not drawn.
    EXPECT_EQ(a.picture().at(3, 6), 10);
    a.write_cell(30, 0, 0xDB, 10);  // beyond the mode's 25 rows: nothing
    a.write_cell(0, 80, 0xDB, 10);
    a.clear_cells(0, 0, 0, 0);
    // An empty rectangle means no pixel differs from a fresh picture. Only cell (0, 0) was
    // cleared, so a stray pixel from the two writes outside would show here too.
    EXPECT_EQ(difference(a.picture(), Framebuffer(640, 350)), PixelRect{});
}

TEST(DeviceAttributes, TheAnswerIsTakenOutOfWhatTheTerminalSent) {
    struct Case {
        std::string sent;
        std::optional<std::vector<int>> attributes;
        std::string left;
    };
    const Case cases[] = {
        {"\x1b[?63;1;2;4;6;9;15;16;22;28c", std::vector<int>{63, 1, 2, 4, 6, 9, 15, 16, 22, 28}, ""},
        {"a\x1b[?1;2cb", std::vector<int>{1, 2}, "ab"},
        {"\x1b[?1;2", std::nullopt, "\x1b[?1;2"},  // not complete yet
        {"\x1b[?25h\x1b[?6c", std::vector<int>{6}, "\x1b[?25h"},
        {"\x1b[A", std::nullopt, "\x1b[A"},
    };
    for (const Case& c : cases) {
        // A copy, because the call cuts the answer out of the string it is given and leaves the
        // bytes around it in their order.
        std::string bytes = c.sent;
        EXPECT_EQ(take_device_attributes(bytes), c.attributes);
        EXPECT_EQ(bytes, c.left);
    }
    EXPECT_TRUE(has_sixel_graphics({63, 1, 2, 4}));
    // 14 must not pass for the attribute 4: whole numbers count, not digits.
    EXPECT_FALSE(has_sixel_graphics({1, 2, 14}));
}

TEST(FontDirectories, EachSharedDataFolderHoldsAHersheyFolder) {
    using Paths = std::vector<std::filesystem::path>;
    EXPECT_EQ(hershey_font_directories(""), (Paths{"/usr/local/share/hershey-fonts", "/usr/share/hershey-fonts"}));
    // The empty and the relative entry drop out; the absolute ones keep their order.
    EXPECT_EQ(hershey_font_directories("/opt/share::relative:/usr/share"),
              (Paths{"/opt/share/hershey-fonts", "/usr/share/hershey-fonts"}));
}

TEST(BlockPicture, FourPointsBecomeOneCellOfTwoColours) {
    struct Case {
        std::uint8_t points[4];
        BlockCell cell;
        const char* glyph;
    };
    // Points run upper left, upper right, lower left, lower right, and stand for the bits 1, 2, 4
    // and 8 of the quadrants. A cell is the quadrants, their colour, then the background: in {0,
    // 14, 14, 0} the second and third points are lit, 2 + 4 = 6.
    const Case cases[] = {
        {{0, 0, 0, 0}, {0, 0, 0}, " "},
        {{14, 14, 14, 14}, {15, 14, 0}, "█"},
        {{14, 0, 0, 0}, {1, 14, 0}, "▘"},
        {{0, 14, 14, 0}, {6, 14, 0}, "▞"},
        {{1, 14, 14, 14}, {14, 14, 1}, "▟"},      // the dark colour stays the background
        {{12, 12, 4, 0}, {7, 12, 0}, "▛"},        // red goes with light red, nearer than black
        {{14, 14, 10, 10}, {12, 10, 6}, "▄"},     // two bright colours: the background dims
    };
    for (const Case& c : cases) {
        const BlockCell cell = block_cell(c.points);
        EXPECT_EQ(cell, c.cell) << c.glyph;
        EXPECT_STREQ(quadrant_glyph(cell.quadrants), c.glyph);
    }
}

TEST(BlockPicture, AThinLineStaysInSightAndOnlyChangedCellsAreSent) {
    Framebuffer p(640, 350);
    // Left, top, right, bottom, the last two not included: only y 100 is filled.
    p.fill({0, 100, 640, 101}, 10);  // one pixel high, across
    const BlockGrid first = block_grid(p, 25, 80);
    EXPECT_EQ(first.at(7, 40), (BlockCell{3, 10, 0})) << "y 100 is in the upper half of row 7 (98 to 112)";
    const std::string all = render_blocks(nullptr, first, ColourDepth::sixteen);
    // With no earlier grid everything is drawn, after hiding the cursor, resetting the colours and
    // clearing the screen. rfind at position 0 tests for a prefix.
    EXPECT_EQ(all.rfind("\x1b[?25l\x1b[0m\x1b[H\x1b[2J", 0), 0u);

    p.fill({80, 100, 96, 101}, 12);
    const BlockGrid second = block_grid(p, 25, 80);
    // Two cells, columns 10 and 11, now red: one move, one colour, two glyphs.
    EXPECT_EQ(render_blocks(&first, second, ColourDepth::sixteen), "\x1b[8;11H\x1b[0;91;40m▀▀");
    EXPECT_EQ(render_blocks(&second, second, ColourDepth::sixteen), "");
}

TEST(PictureView, BlocksTakeTheTopLeft80x25WhateverTheTerminalsSize) {
    Framebuffer p(640, 350);
    p.fill({0, 0, 640, 350}, 1);
    p.fill({100, 100, 300, 200}, 14);
    const std::string at_80x25 = PictureView().update(p, PictureForm::blocks, {25, 80, 0, 0}, ColourDepth::sixteen);
    for (const TerminalGeometry t : {TerminalGeometry{43, 132, 0, 0}, TerminalGeometry{65535, 65535, 0, 0},
                                     TerminalGeometry{0, 0, 0, 0}}) {
        PictureView view;
        EXPECT_EQ(view.update(p, PictureForm::blocks, t, ColourDepth::sixteen), at_80x25) << t.rows << "x" << t.cols;
    }
}

TEST(BlockPicture, ASmallTextIsWrittenAsCharactersAndALargeOneStaysInBlocks) {
    Framebuffer p(640, 350);
    p.fill({160, 140, 200, 160}, 12);  // the small text's ink, cells 20 to 24 of rows 10 and 11
    p.note_text({"Hi  there", {160, 140, 200, 160}, 12});
    p.fill({400, 140, 480, 200}, 10);  // a large text, over four rows: its ink stays
    p.note_text({"BIG", {400, 140, 480, 200}, 10});
    const BlockGrid g = block_grid(p, 25, 80);
    EXPECT_EQ(g.at(10, 20), (BlockCell{0, 12, 0, 'H'}));
    EXPECT_EQ(g.at(10, 21), (BlockCell{0, 12, 0, 'i'}));
    EXPECT_EQ(g.at(10, 22), (BlockCell{0, 12, 0, ' '}));
    EXPECT_EQ(g.at(10, 28), (BlockCell{0, 12, 0, 'e'})) << "characters run on past the ink";
    EXPECT_EQ(g.at(11, 20), BlockCell{}) << "the ink's other row is cleared";
    EXPECT_EQ(g.at(11, 55), (BlockCell{15, 10, 0})) << "the large text keeps its blocks";
    const std::string bytes = render_blocks(nullptr, g, ColourDepth::sixteen);
    EXPECT_NE(bytes.find("Hi  there"), std::string::npos) << bytes;

    p.note_text({"Hi  there", {160, 140, 200, 160}, 9});  // written again in another colour
    ASSERT_EQ(p.texts().size(), 2u) << "the same text at the same place is kept once";
    EXPECT_EQ(block_grid(p, 25, 80).at(10, 20).fg, 9);
    p.fill({150, 130, 170, 150}, 0);  // drawn over: it is no longer a text of the picture
    EXPECT_EQ(p.texts().size(), 1u);
}

// What a sixel image shows, read back by libsixel's own decoder.
std::vector<std::uint8_t> decoded(const std::string& sixel, int& width, int& height) {
    unsigned char* pixels = nullptr;
    unsigned char* palette = nullptr;
    int colours = 0;
    // The decoder takes a pointer to bytes it may change, so it gets a copy.
    std::string copy = sixel;
    if (SIXEL_FAILED(sixel_decode_raw(reinterpret_cast<unsigned char*>(copy.data()), int(copy.size()), &pixels, &width,
                                      &height, &palette, &colours, nullptr)))
        return {};
    std::vector<std::uint8_t> out;
    for (int i = 0; i < width * height; ++i) {
        const unsigned char* rgb = palette + 3 * pixels[i];
        // The image may number its colours in its own way, so each pixel is matched by its red,
        // green and blue. Sixel colours are percentages, and a value may come back slightly off:
        // 85 is sent as 33 % and returns as 84, hence the margin of 2.
        int found = -1;
        for (int c = 0; c < 16; ++c)
            if (std::abs(rgb[0] - kVgaPalette[std::size_t(c)].r) < 3 && std::abs(rgb[1] - kVgaPalette[std::size_t(c)].g) < 3 &&
                std::abs(rgb[2] - kVgaPalette[std::size_t(c)].b) < 3)
                found = c;
        // A colour that matches nothing turns from -1 into 255, which no expected picture holds,
        // so the comparison fails.
        out.push_back(std::uint8_t(found));
    }
    // No allocator was passed, so libsixel took both buffers from malloc and they are ours to
    // free.
    std::free(pixels);
    std::free(palette);
    return out;
}

TEST(SixelPicture, AnImageReadsBackAsItsColours) {
    // Each row holds all 16 colours once. Sixel data comes in bands of six rows, so 13 leaves a
    // last band with a single row, and the height read back must not be rounded up to 18.
    std::vector<std::uint8_t> pixels(std::size_t(16 * 13));
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = std::uint8_t(i % 16);
    const std::string sixel = encode_sixel(pixels, 16, 13);
    EXPECT_EQ(sixel.rfind("\x1bP", 0), 0u) << "seven-bit controls";
    int w = 0, h = 0;
    EXPECT_EQ(decoded(sixel, w, h), pixels);
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 13);
}

TEST(PictureView, AfterTheWholePictureOnlyTheBandOfChangedCellsIsSent) {
    Framebuffer p(640, 480);
    p.fill({0, 0, 640, 2}, 10);
    // 40 rows and 110 columns of cells 6 wide and 13 high: 660 by 507 pixels with the last row
    // kept free, enough for 640 by 480.
    const TerminalGeometry xterm{40, 110, 6, 13};  // room for the whole picture at its own size
    PictureView view;
    const std::string first = view.update(p, PictureForm::sixel, xterm, ColourDepth::sixteen);
    EXPECT_EQ(first.rfind("\x1b[?25l\x1b[0m\x1b[H\x1b[2J\x1b[H\x1bP", 0), 0u);
    EXPECT_EQ(view.update(p, PictureForm::sixel, xterm, ColourDepth::sixteen), "");

    p.fill({100, 350, 110, 351}, 3);  // in cell row 26 (338 to 350), columns 16 to 18
    const std::string band = view.update(p, PictureForm::sixel, xterm, ColourDepth::sixteen);
    // Cell row 26, column 16, counted from 1. No clearing comes before it, so the rest of the
    // picture stays on the screen.
    ASSERT_EQ(band.rfind("\x1b[27;17H\x1bP", 0), 0u) << band.substr(0, 12);
    int w = 0, h = 0;
    const auto shown = decoded(band.substr(band.find("\x1bP")), w, h);
    EXPECT_EQ(w, 18);  // columns 16 to 18: pixels 96 to 113
    EXPECT_EQ(h, 13);
    // Has to stop the test on failure, since the next lines index into the pixels.
    ASSERT_EQ(shown.size(), std::size_t(w * h));
    // The band starts at pixel (96, 338), so (100, 350) is its column 4, row 12, the last row of
    // the cell.
    EXPECT_EQ(shown[std::size_t(12 * w + 4)], 3) << "pixel (100, 350)";
    EXPECT_EQ(shown[0], 0);
}

TEST(PictureView, ATerminalTooSmallForThePictureGetsItScaledDown) {
    Framebuffer p(640, 480);
    p.fill({0, 0, 640, 480}, 1);
    PictureView view;
    const std::string all = view.update(p, PictureForm::sixel, {25, 80, 6, 13}, ColourDepth::sixteen);
    int w = 0, h = 0;
    decoded(all.substr(all.find("\x1bP")), w, h);
    // 24 rows of 13 pixels are free below the last: 312 of 480, so 0.65 of the size.
    EXPECT_EQ(h, 312);
    // 80 columns of 6 pixels would allow 480 of 640, or 0.75, but the smaller factor holds for
    // both sides: 640 x 0.65 = 416.
    EXPECT_EQ(w, 416);
}

}  // namespace
