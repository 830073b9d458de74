// The graphics title screen, drawn into the framebuffer and checked by its
// pixels; each run leaves the pictures as PNG files in the build folder.
#include <set>
#include <string>

#include "platform/terminal/block_picture.h"
#include "platform/terminal/picture_view.h"
#include "platform/video_modes.h"
#include "shell/program_screens.h"
#include "shell/title_screen.h"
#include "support/png_file.h"
#include "shell/main_program.h"
#include "support/scripted_test.h"
#include "winkit/input.h"

namespace {

using platform::Framebuffer;
using platform::PixelRect;
using platform::VideoMode;

const std::filesystem::path kDebianFonts = "/usr/share/hershey-fonts";

// The smallest rectangle of pixels of one colour inside an area.
PixelRect extent(const Framebuffer& p, int colour, PixelRect area) {
    // Starts inside out, so that the first matching pixel sets all four edges. Right and bottom
    // lie one past the last pixel: a lone pixel at (5, 7) gives {5, 7, 6, 8}. With no match the
    // left edge stays beyond the right one, and the tests for an absent colour count on that.
    PixelRect r{area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (p.at(x, y) == colour) {
                r.left = std::min(r.left, x), r.right = std::max(r.right, x + 1);
                r.top = std::min(r.top, y), r.bottom = std::max(r.bottom, y + 1);
            }
    return r;
}

// What one font mode is expected to draw: the picture's height, the frame's two centre lines and
// the reference points of the texts, all in pixels.
struct ModeCase {
    int font_mode;
    int height;
    int frame_top_row_y, frame_bottom_row_y;  // the middle of the frame's first and last text row
    platform::Point version, motto_first, motto_second, notice;
};

// The frame's last row follows from the cell height: row 24 of 14-pixel cells has its middle at 24
// * 14 + 7 = 343, and row 36 of 13-pixel cells at 36 * 13 + 6 = 474.
const ModeCase kModes[] = {
    {1, 350, 7, 24 * 14 + 7, {250, 150}, {90, 250}, {114, 275}, {150, 200}},
    {2, 480, 6, 36 * 13 + 6, {220, 175}, {90, 350}, {114, 400}, {150, 250}},
};

class TitleScreenTest : public ScriptedTest, public ::testing::WithParamInterface<ModeCase> {
protected:
    TitleScreenTest() {
        pc.system_fonts = {kDebianFonts};
        pc.graphics_modes = {VideoMode::ega_640x350, VideoMode::vga_640x480};
    }
    // The title screen after `steps` colour steps and then a key.
    int show_after(int steps, int key_code) {
        // Fonts have to be registered and the graphics mode set before the title screen runs. The
        // font check names the package, because without it the later pixel checks would fail with
        // no hint of the cause.
        EXPECT_GT(pc.fonts.register_fonts(pc.working_directory(), pc.system_fonts), 0)
            << "the Hershey fonts of hershey-fonts-data are needed in " << kDebianFonts;
        EXPECT_TRUE(platform::set_video_mode(title_screen_mode(GetParam().font_mode)));
        // The time steps are queued ahead of the key, so the motto changes colour exactly that
        // many times before the key ends the screen.
        for (int i = 0; i < steps; ++i) pc.let_time_pass();
        pc.key(key_code);
        int code = -1;
        EXPECT_TRUE(run([&] { code = show_title_screen(GetParam().font_mode); }).returned);
        return code;
    }
    const Framebuffer& picture() const { return pc.graphics.picture(); }
    // The text drawn in a colour near a reference point: its ink starts a
    // little right of and below the point (the top-left of its first cell).
    void expect_text_at(int colour, platform::Point at, int band_height, const char* what) {
        // The search begins 20 pixels left of and 3 above the point, so text that starts too early
        // is found and fails the lower bounds. It ends at x 632, short of the frame's side at 635,
        // which matters for the version line because it shares colour 10 with the frame. If the
        // colour is absent, left comes back as 632 and fails the upper bound.
        const PixelRect ink = extent(picture(), colour, {at.x - 20, at.y - 3, 632, at.y + band_height});
        EXPECT_GE(ink.left, at.x) << what;
        EXPECT_LE(ink.left, at.x + 12) << what;
        EXPECT_GE(ink.top, at.y) << what;
        EXPECT_LE(ink.top, at.y + 12) << what;
    }
};

TEST_P(TitleScreenTest, EveryElementStandsAtItsPlaceInItsColour) {
    const ModeCase& m = GetParam();
    EXPECT_EQ(show_after(3, 'x'), 'x');
    const std::string name = "title_mode" + std::to_string(m.font_mode) + ".png";
    // The picture is saved before any pixel is checked, so a failing run still leaves an image to
    // look at.
    ASSERT_TRUE(write_png(picture_folder() / name, picture()));
    const Framebuffer& p = picture();
    ASSERT_EQ(p.height(), m.height);

    // The frame: single lines down the sides (x 3 and 635), double lines along top and bottom.
    for (int y : {20, m.height / 2, m.height - 20}) {
        EXPECT_EQ(p.at(3, y), 10) << "left side at y " << y;
        EXPECT_EQ(p.at(635, y), 10) << "right side at y " << y;
    }
    // The double line is one pixel either side of the row's middle: for a middle of 343 the lines
    // are at y 342 and 344. The gap between them is tested at x 100, away from the corners where
    // the side lines join.
    for (int x : {3, 100, 400, 635}) {
        EXPECT_EQ(p.at(x, m.frame_top_row_y - 1), 10) << "top at x " << x;
        EXPECT_EQ(p.at(x, m.frame_top_row_y + 1), 10) << "top at x " << x;
        EXPECT_EQ(p.at(x, m.frame_bottom_row_y - 1), 10) << "bottom at x " << x;
        EXPECT_EQ(p.at(x, m.frame_bottom_row_y + 1), 10) << "bottom at x " << x;
    }
    EXPECT_EQ(p.at(100, m.frame_top_row_y), 0) << "between the top's two lines";

    // The name from (40, 60) and its mark, both in yellow; the mark lies lower and to the right.
    const PixelRect name_ink = extent(p, 14, {0, 0, 640, 90});
    EXPECT_GE(name_ink.left, 40);
    EXPECT_LE(name_ink.left, 48);
    EXPECT_GE(name_ink.top, 60);
    EXPECT_LE(name_ink.top, 72);
    // The same search carried down to y 140 takes in the mark as well, so the growth of the
    // rectangle to the right and downwards is what shows the mark is there.
    const PixelRect all_yellow = extent(p, 14, {0, 0, 640, 140});
    EXPECT_GT(all_yellow.right, name_ink.right + 5) << "the mark after the name";
    EXPECT_GT(all_yellow.bottom, name_ink.bottom) << "the mark below the name's top";

    expect_text_at(10, m.version, 30, "version line");
    expect_text_at(11, m.notice, 30, "notice line");
    // Three steps drew the motto in colours 1, 2 and 3: it shows in 3.
    expect_text_at(3, m.motto_first, 20, "motto, first line");
    expect_text_at(3, m.motto_second, 20, "motto, second line");
    EXPECT_LT(extent(p, 3, {0, 0, 640, m.height}).right, 632) << "the motto stays inside the frame";
    // Colour 2 belongs to the step just before the last, so a pixel of it would mean that the new
    // motto did not fully cover the old one.
    EXPECT_TRUE(extent(p, 2, {0, 0, 640, m.height}).empty()) << "no earlier colour is left";
}

INSTANTIATE_TEST_SUITE_P(BothModes, TitleScreenTest, ::testing::ValuesIn(kModes),
                         [](const auto& test) { return "mode" + std::to_string(test.param.font_mode); });

}  // namespace

namespace {

// Fonts and the 640x480 mode are prepared in the constructor, so a test here has only to queue its
// input and run. Tests that begin from text mode switch back to it first.
class TitleKeysTest : public ScriptedTest {
protected:
    TitleKeysTest() {
        pc.system_fonts = {kDebianFonts};
        pc.graphics_modes = {VideoMode::ega_640x350, VideoMode::vga_640x480};
        pc.fonts.register_fonts(pc.working_directory(), pc.system_fonts);
        platform::set_video_mode(VideoMode::vga_640x480);
    }
    // The code goes out through the reference because the run may end inside the title screen; the
    // caller's -1 then stays as it was.
    RunEnd show(int& code) {
        return run([&] { code = show_title_screen(2); });
    }
};

TEST_F(TitleKeysTest, AnExtendedKeyEndsItWithItsSecondCode) {
    pc.let_time_pass();
    pc.extended(key::f1);
    int code = -1;
    EXPECT_TRUE(show(code).returned);
    EXPECT_EQ(code, key::f1);
    EXPECT_FALSE(pc.key_waiting()) << "both codes are taken";
}

// No key is queued, so the run can only end by using up its script. Had the click ended the title
// screen, the run would have returned instead.
TEST_F(TitleKeysTest, AClickAloneGoesOnCyclingUntilAKey) {
    detect_mouse();
    pc.click(10, 10);
    pc.let_time_pass();
    pc.let_time_pass();
    int code = -1;
    EXPECT_TRUE(show(code).script_ended) << "the click did not end it";
    // The area covers both motto lines of font mode 2, whose reference points are at y 350 and
    // 400. Colour 2 there means that the second time step was still drawn.
    EXPECT_FALSE(extent(pc.graphics.picture(), 2, {0, 340, 640, 420}).empty()) << "two steps were drawn after the click";
}

// Start-up picks the best mode the display shows; font mode 0 without the notice when it shows none.
struct StartCase {
    std::set<VideoMode> display;
    int font_mode;
};

class StartUpTest : public ScriptedTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartUpTest, TheTitleScreenTakesTheBestModeAndAKeyLeavesForTheMainMenu) {
    pc.system_fonts = {kDebianFonts};
    pc.graphics_modes = GetParam().display;
    // With no graphics mode there is no title screen to close, and a queued key would go to the
    // main menu instead. In every case the script then runs out at the main menu.
    if (GetParam().font_mode) pc.key('x');
    EXPECT_TRUE(run([&] { run_solvarium(); }).script_ended);
    EXPECT_EQ(program().font_mode, GetParam().font_mode);
    EXPECT_EQ(pc.graphics.mode(), VideoMode::text) << "the main menu runs in the text mode";
    EXPECT_TRUE(screen_contains("MAIN MENU")) << screen();
    EXPECT_FALSE(screen_contains("'FON' files not found"));
}

INSTANTIATE_TEST_SUITE_P(Displays, StartUpTest,
                         ::testing::Values(StartCase{{VideoMode::ega_640x350, VideoMode::vga_640x480}, 2},
                                           StartCase{{VideoMode::ega_640x350}, 1}, StartCase{{}, 0}));

// Starting from text mode makes the credits switch to graphics and back by themselves; the 'x'
// closes the title screen so that the main frame can be redrawn.
TEST_F(TitleKeysTest, CreditsInAGraphicsModeShowTheTitleScreenThenTheMainFrameInText) {
    platform::set_video_mode(VideoMode::text);
    pc.let_time_pass();
    pc.key('x');
    EXPECT_TRUE(run([&] { show_credits(2); }).returned);
    EXPECT_EQ(pc.graphics.mode(), VideoMode::text);
    EXPECT_EQ(text_at(1, 11, 18), "≡ Solvarium V5.0 ≡") << screen();
    EXPECT_FALSE(screen_contains("- SOLVARIUM (tm) -")) << "not the text page";
}

}  // namespace

namespace {

// Without a key the run stops while the title screen is still up, so the graphics mode and its
// picture can be examined before anything restores the text mode. The point y 175 is half of the
// 350 lines.
TEST_F(TitleKeysTest, CreditsInFontModeOneRunTheTitleScreenIn640x350) {
    platform::set_video_mode(VideoMode::text);
    EXPECT_TRUE(run([] { show_credits(1); }).script_ended) << "it waits on the title screen";
    EXPECT_EQ(pc.graphics.mode(), VideoMode::ega_640x350);
    EXPECT_EQ(pc.graphics.picture().at(3, 175), 10) << "the frame's left side";
}

}  // namespace

namespace {

// One colour step of the motto costs the terminal a small part of the whole
// picture, in either form.
struct FormCase {
    int font_mode;
    platform::PictureForm form;
    platform::TerminalGeometry terminal;
    double largest_share;  // of the whole picture's bytes
};

class CycleStepTest : public ScriptedTest, public ::testing::WithParamInterface<FormCase> {
protected:
    // Runs the title screen from the start and returns the final picture by value. The copy is
    // needed because the next call draws over the same framebuffer while the test still compares
    // both.
    Framebuffer after_steps(int steps) {
        pc.system_fonts = {kDebianFonts};
        pc.graphics_modes = {VideoMode::ega_640x350, VideoMode::vga_640x480};
        pc.fonts.register_fonts(pc.working_directory(), pc.system_fonts);
        platform::set_video_mode(title_screen_mode(GetParam().font_mode));
        for (int i = 0; i < steps; ++i) pc.let_time_pass();
        pc.key('x');
        run([&] { show_title_screen(GetParam().font_mode); });
        return pc.graphics.picture();
    }
};

TEST_P(CycleStepTest, SendsOnlyTheMottosBand) {
    const FormCase& c = GetParam();
    const Framebuffer first = after_steps(1), second = after_steps(2);
    // One view receives both pictures in order, so the second update can send just the difference
    // from the first. A new view for each would have no earlier picture to compare with.
    platform::PictureView view;
    const std::string whole = view.update(first, c.form, c.terminal, platform::ColourDepth::sixteen);
    const std::string step = view.update(second, c.form, c.terminal, platform::ColourDepth::sixteen);
    RecordProperty("whole_picture_bytes", int(whole.size()));
    RecordProperty("cycle_step_bytes", int(step.size()));
    std::printf("font mode %d: the whole picture %zu bytes, one colour step %zu bytes\n", c.font_mode, whole.size(),
                step.size());
    // An empty update would pass the share check below, so it is ruled out first. With a share of
    // 0.5, a whole picture of 10000 bytes allows a step of at most 4999.
    EXPECT_GT(step.size(), 0u);
    EXPECT_LT(double(step.size()), c.largest_share * double(whole.size()));
}

INSTANTIATE_TEST_SUITE_P(
    BothForms, CycleStepTest,
    ::testing::Values(FormCase{2, platform::PictureForm::sixel, {40, 110, 6, 13}, 0.5},
                      FormCase{1, platform::PictureForm::blocks, {25, 80, 0, 0}, 0.5}),
    [](const auto& test) { return test.param.form == platform::PictureForm::sixel ? "sixel" : "blocks"; });

}  // namespace

namespace {

// In quadrant block cells the small texts are characters a reader can read,
// each at the cell nearest to its place, in its colour; the name stays in blocks.
class BlockTitleTest : public ScriptedTest {
protected:
    platform::BlockGrid after_steps(int steps) {
        pc.system_fonts = {kDebianFonts};
        pc.graphics_modes = {VideoMode::ega_640x350};
        pc.fonts.register_fonts(pc.working_directory(), pc.system_fonts);
        platform::set_video_mode(title_screen_mode(1));
        for (int i = 0; i < steps; ++i) pc.let_time_pass();
        pc.key('x');
        run([] { show_title_screen(1); });
        return platform::block_grid(pc.graphics.picture(), platform::kBlockRows, platform::kBlockCols);
    }
    // A row's characters, quadrant cells as '#', from a column on.
    static std::string characters(const platform::BlockGrid& g, int row, int col, int count) {
        std::string out;
        for (int c = col; c < col + count; ++c) {
            const platform::BlockCell& cell = g.at(row, c);
            out += cell.character ? char(cell.character) : cell.quadrants ? '#' : ' ';
        }
        return out;
    }
};

TEST_F(BlockTitleTest, TheSmallTextsAreCharactersAtTheirCellsInTheirColours) {
    const platform::BlockGrid g = after_steps(3);
    struct Text {
        int row, col;  // the cell nearest to its place in 640 x 350: (x / 8, y / 14) rounded
        std::string cp437;
        int colour;
    };
    const Text texts[] = {
        {11, 31, "\xF0 Version 5.0 \xF0", 10},            // (250, 150)
        {14, 19, "Written by Solvarium Software Co.", 11},  // (150, 200)
        {18, 11, "The worlds that exist go far beyond", 3},  // (90, 250), after three colour steps
        {20, 14, "our limited perceptions of reality.", 3},  // (114, 275)
    };
    for (const Text& t : texts) {
        EXPECT_EQ(characters(g, t.row, t.col, int(t.cp437.size())), t.cp437) << "row " << t.row;
        EXPECT_EQ(g.at(t.row, t.col).fg, t.colour) << t.cp437;
        EXPECT_EQ(characters(g, t.row, t.col - 1, 1), " ") << "nothing of its letters is left before it";
    }
    // The mark stands after the name, 40 pixels (three rows) below the name's top.
    std::string row_of_mark;
    for (int row = 6; row <= 8; ++row) row_of_mark += characters(g, row, 0, 80);
    EXPECT_NE(row_of_mark.find("(tm)"), std::string::npos) << row_of_mark;
    // The name is large enough to stay in blocks: rows 4 to 8 hold its quadrants, no characters.
    int name_blocks = 0;
    for (int row = 4; row <= 8; ++row)
        for (int col = 5; col < 40; ++col) {
            EXPECT_EQ(g.at(row, col).character, 0);
            name_blocks += g.at(row, col).quadrants != 0 && g.at(row, col).fg == 14;
        }
    EXPECT_GT(name_blocks, 40);
}

TEST_F(BlockTitleTest, AColourStepRewritesOnlyTheMottosCharacters) {
    const platform::BlockGrid first = after_steps(1), second = after_steps(2);
    const std::string step = platform::render_blocks(&first, second, platform::ColourDepth::sixteen);
    // Both motto lines in the new colour: a move and a colour each, then their 70 characters.
    EXPECT_NE(step.find("The worlds that exist go far beyond"), std::string::npos) << step;
    EXPECT_NE(step.find("our limited perceptions of reality."), std::string::npos) << step;
    EXPECT_LT(step.size(), 100u) << step;
}

}  // namespace
