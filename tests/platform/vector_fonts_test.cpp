// The Hershey font reader, the font requests and the font service's choice
// of face and size.
#include <fstream>

#include <gtest/gtest.h>

#include "platform/graphics/font_request.h"
#include "platform/graphics/font_service.h"
#include "platform/graphics/hershey_face.h"

namespace {

using platform::FontRequest;
using platform::Point;

// Two glyphs: the space, and an "!" whose record runs over two lines, with
// its pen lifted once.
constexpr std::string_view kTwoGlyphs =
    "12345  1JZ\n"
    "  714  7MWRFRT RRYQZ\n"
    "RZ\n";

// A record is a five-column number, a three-column count of letter pairs, then the pairs, each
// letter counted from 'R'. The count of 7 takes in the bounds MW and the pen lift " R", and the
// seventh pair, RZ, sits on the next line. RF gives (0, -12), since 'F' is 12 before 'R'.
TEST(HersheyFace, RecordsRunOverLinesAndThePenLifts) {
    const auto face = platform::parse_hershey(kTwoGlyphs);
    ASSERT_TRUE(face);
    ASSERT_EQ(face->glyphs.size(), 2u);
    const platform::HersheyGlyph* bang = face->glyph('!');
    ASSERT_NE(bang, nullptr);
    EXPECT_EQ(bang->left, 'M' - 'R');
    EXPECT_EQ(bang->right, 'W' - 'R');
    ASSERT_EQ(bang->strokes.size(), 2u);
    EXPECT_EQ(bang->strokes[0], (std::vector<Point>{{0, -12}, {0, 2}}));
    EXPECT_EQ(bang->strokes[1], (std::vector<Point>{{0, 7}, {-1, 8}, {0, 8}}));
    // Glyphs are found by character code from 32 on, so '"' (34) would need a third record.
    EXPECT_EQ(face->glyph('"'), nullptr) << "beyond the file's glyphs";
}

TEST(HersheyFace, WhatIsNoHersheyFontIsRefused) {
    // The second text is given its length because it holds a zero byte, at which a view made from
    // the bare literal would end. The third promises nine pairs but has two; the fourth has
    // letters where the number belongs.
    for (std::string_view text : {std::string_view(""), std::string_view("MZ\x90\x00 binary", 10),
                                  std::string_view("12345  9JZRF\n"), std::string_view("abcde  1JZ\n")})
        EXPECT_FALSE(platform::parse_hershey(text)) << text;
}

TEST(HersheyFace, TheTripleBarTakesTheFacesEqualsSignWithAThirdBarAtItsSpacing) {
    // "=": bars at y -3 and 3 from x -9 to 9.
    std::string text;
    // Blanks fill codes 32 to 60, so the next record becomes code 61, the equals sign.
    for (int c = 32; c < 61; ++c) text += "12345  1JZ\n";
    text += "12345  6E_IO[O RIU[U\n";
    const auto face = platform::parse_hershey(text);
    ASSERT_TRUE(face && face->triple_bar);
    std::vector<int> bars;
    // Each bar is level, so its first point gives its height. Sorting leaves the order of the
    // strokes open.
    for (const auto& s : face->triple_bar->strokes) bars.push_back(s.front().y);
    std::sort(bars.begin(), bars.end());
    // The bars of "=" are 6 apart; three at that spacing, centred on 0, lie at -6, 0 and 6.
    EXPECT_EQ(bars, (std::vector<int>{-6, 0, 6}));
    // 0xF0 is the triple bar in code page 437, far beyond the 30 glyphs read here. The addresses
    // are compared, so the lookup must return the face's own triple bar and not a copy.
    EXPECT_EQ(face->glyph(0xF0), &*face->triple_bar);
}

TEST(FontRequest, OptionsAreReadAsTheLibraryWroteThem) {
    struct Case {
        std::string_view options;
        std::optional<FontRequest> read;
    };
    // The expected fields are typeface in lower case, height, width and best fit; a size not given
    // reads as 0. The "v" is accepted but leaves no trace in the request. An open quote, an "h"
    // without digits, a height too large and an unknown letter each refuse the whole string.
    const Case cases[] = {
        {"t'roman'h60w35b", FontRequest{"roman", 60, 35, true}},
        {"t'tms rmn'h15w10b", FontRequest{"tms rmn", 15, 10, true}},
        {"t'tms rmn'", FontRequest{"tms rmn", 0, 0, false}},
        {"T'Script'", FontRequest{"script", 0, 0, false}},
        {"h20t'roman'vb", FontRequest{"roman", 20, 0, true}},
        {"t'roman", std::nullopt},
        {"t'roman'h", std::nullopt},
        {"t'roman'h99999999", std::nullopt},
        {"t'roman'q", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::parse_font_request(c.options), c.read) << c.options;
}

// Each test gets a directory of its own, with the test's name in its path, and a fresh service, so
// faces registered by one test cannot reach another.
class FontServiceTest : public ::testing::Test {
protected:
    FontServiceTest() {
        dir = std::filesystem::temp_directory_path() / ("sv-fonts-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    ~FontServiceTest() override { std::filesystem::remove_all(dir); }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before any font is registered.
    void write(const std::string& name, std::string_view text) { std::ofstream(dir / name) << text; }
    int register_with_debian() { return fonts.register_fonts(dir, {"/usr/share/hershey-fonts"}); }

    std::filesystem::path dir;
    platform::FontService fonts;
};

// A file that cannot be parsed is not counted, and with no face registered even best fit has
// nothing to fall back on.
TEST_F(FontServiceTest, NoFontFilesAnywhereRegisterNothing) {
    write("BROKEN.FON", "not a font");
    EXPECT_EQ(fonts.register_fonts(dir, {dir / "nowhere"}), 0);
    EXPECT_FALSE(fonts.set_font("t'roman'b"));
}

TEST_F(FontServiceTest, TheWorkingDirectorysFilesComeFirstAndNameTheirTypeface) {
    write("tmsrb.fon", kTwoGlyphs);
    write("Modern.FON", kTwoGlyphs);
    ASSERT_EQ(register_with_debian(), 5) << "two files here and Debian's three faces";
    ASSERT_TRUE(fonts.set_font("t'modern'h32"));
    EXPECT_EQ(fonts.current_typeface(), "modern");
    // The file here stands for Times Roman, so its two glyphs are all it has.
    platform::GraphicsAdapter adapter;
    adapter.set_mode(platform::VideoMode::ega_640x350);
    ASSERT_TRUE(fonts.set_font("t'tms rmn'h20"));
    adapter.move_to({100, 100});
    fonts.write_text(adapter, "A!");
    // The space is 16 units wide, "!" 10; at 20/32 a unit: 10 and 6.25 pixels.
    EXPECT_EQ(adapter.position().x, 116) << "the missing A takes the space's advance";
}

TEST_F(FontServiceTest, SizesFollowTheRequest) {
    ASSERT_EQ(register_with_debian(), 3) << "hershey-fonts-data is needed";
    struct Case {
        std::string_view options;
        bool met;
        double scale_x, scale_y;
    };
    // With a width given, roman is scaled across by width over this mean: 35 / 18.846 is about
    // 1.857, against 60 / 32 = 1.875 down. Without a width, both directions take the height's
    // scale.
    const double roman_letters = 18.846;  // rowmand's mean letter advance
    const Case cases[] = {
        {"t'roman'h60w35b", true, 35 / roman_letters, 60 / 32.0},
        {"t'roman'h64", true, 2.0, 2.0},
        {"t'tms rmn'h15w10b", true, 15 / 32.0, 15 / 32.0},
        {"t'tms rmn'h50w30b", true, 26 / 32.0, 26 / 32.0},  // its largest size
        {"t'tms rmn'", true, 20 / 32.0, 20 / 32.0},
        {"t'tms rmn'h17", false, 0, 0},  // between its sizes, and no best fit asked
        {"t'script'", true, 20 / 32.0, 20 / 32.0},
        {"t'helv'", false, 0, 0},
    };
    for (const Case& c : cases) {
        // Every case starts from roman, so a refused request can be seen to leave the earlier font
        // in place.
        ASSERT_TRUE(fonts.set_font("t'roman'h32"));
        EXPECT_EQ(fonts.set_font(c.options), c.met) << c.options;
        if (!c.met) {
            EXPECT_EQ(fonts.current_typeface(), "roman") << c.options << ": the font stays";
            continue;
        }
        EXPECT_NEAR(fonts.scale_x(), c.scale_x, 0.001) << c.options;
        EXPECT_NEAR(fonts.scale_y(), c.scale_y, 0.001) << c.options;
    }
    EXPECT_TRUE(fonts.set_font("t'helv'b")) << "best fit: the first face there is";
}

TEST_F(FontServiceTest, TextEndsWhereItsAdvancesAddUpAndKeepsItsRow) {
    ASSERT_EQ(register_with_debian(), 3);
    platform::GraphicsAdapter adapter;
    adapter.set_mode(platform::VideoMode::vga_640x480);
    ASSERT_TRUE(fonts.set_font("t'tms rmn'h20"));
    adapter.move_to({90, 350});
    adapter.set_colour(5);
    fonts.write_text(adapter, "The worlds that exist go far beyond");
    // timesr's advances for the line add up to 631 units; at 20/32 a unit, 394.4 pixels.
    EXPECT_EQ(adapter.position(), (Point{484, 350}));
    int ink = 0;
    // The box counted is the font's 20 rows down from the starting position and the columns up to
    // the end position. Each matching pixel adds one; a lower bound is enough to show that strokes
    // were drawn there.
    for (int y = 350; y < 370; ++y)
        for (int x = 90; x < 484; ++x) ink += adapter.picture().at(x, y) == 5;
    EXPECT_GT(ink, 300) << "the strokes are drawn in the current colour";
}

}  // namespace
