/*
 * Draws the two full-screen frames and reads the simulated screen of 25 rows by 80 columns back at
 * fixed cells, text and attribute. The main frame takes its attributes from the shared colours(),
 * which the fixture sets before each test; the topic frame is given its own as arguments. Both put
 * a title and a notice side by side on row 1 and a message label on row 23.
 */
#include "support/scripted_test.h"
#include "winkit/frames.h"
#include "winkit/screen.h"

namespace {

class FramesTest : public ScriptedTest {
protected:
    FramesTest() { colours() = {14, 48, 3, 12, 132, 10}; }
};

TEST_F(FramesTest, MainFrameCentresTitleAndNoticeBetweenSolidBarsAndSquareRules) {
    put_text(10, 10, 7, "old screen");
    draw_main_frame(kMainTitle);
    EXPECT_FALSE(screen_contains("old screen"));

    EXPECT_EQ(text_at(1, 11, 18), "≡ Solvarium V5.0 ≡");
    EXPECT_EQ(text_at(1, 10, 1), " ");
    // The title fills columns 11 to 28 and the notice follows at once: 29 + 42 - 1 = 70, which
    // leaves 71 to 78 blank.
    EXPECT_EQ(text_at(1, 29, 1), " ") << "the notice begins with a blank";
    EXPECT_NE(text_at(1, 30, 1), " ");
    EXPECT_NE(text_at(1, 70, 1), " ") << "42 characters of notice end at column 70";
    EXPECT_EQ(text_at(1, 71, 8), std::string(8, ' '));
    for (int c : {11, 29, 70}) EXPECT_EQ(attr_at(1, c), 14) << c;

    for (int r = 0; r <= 24; ++r) {
        EXPECT_EQ(text_at(r, 0, 1), "█") << r;
        EXPECT_EQ(text_at(r, 79, 1), "█") << r;
        EXPECT_EQ(attr_at(r, 0), 3) << r;
        EXPECT_EQ(attr_at(r, 79), 3) << r;
    }
    // The rule is built by appending because std::string's fill constructor repeats a single char,
    // and the square takes several bytes in UTF-8.
    std::string rule;
    for (int i = 0; i < 78; ++i) rule += "■";
    for (int r : {0, 2, 22, 24}) {
        EXPECT_EQ(text_at(r, 1, 78), rule) << r;
        EXPECT_EQ(attr_at(r, 1), 14) << r;
        EXPECT_EQ(attr_at(r, 78), 14) << r;
    }
    EXPECT_EQ(text_at(23, 1, 13), " MESSAGES >> ");
    EXPECT_EQ(attr_at(23, 2), 3);
    EXPECT_EQ(text_at(12, 1, 78), std::string(78, ' '));
}

TEST_F(FramesTest, MainFrameDrawsInTheSchemeInUse) {
    colours().menu_text = 270;  // an attribute is its low byte
    // Rules and title follow menu_text, while the side bars and the message label follow menu_box.
    colours().menu_box = 4;
    draw_main_frame(kMainTitle);
    EXPECT_EQ(attr_at(0, 40), 14);
    EXPECT_EQ(attr_at(1, 11), 14);
    EXPECT_EQ(attr_at(13, 0), 4);
    EXPECT_EQ(attr_at(23, 2), 4);
}

TEST_F(FramesTest, TopicFrameIsDoubleLinedWithJoinedCrossLines) {
    draw_topic_frame(14, 3, kFrameTitle);
    const std::string line78 = [] {
        std::string s;
        for (int i = 0; i < 78; ++i) s += "═";
        return s;
    }();
    EXPECT_EQ(text_at(0, 0, 80), "╔" + line78 + "╗");
    EXPECT_EQ(text_at(2, 0, 80), "╠" + line78 + "╣");
    EXPECT_EQ(text_at(22, 0, 80), "╠" + line78 + "╣");
    EXPECT_EQ(text_at(24, 0, 80), "╚" + line78 + "╝");
    for (int r : {1, 3, 12, 21, 23}) {
        EXPECT_EQ(text_at(r, 0, 1), "║") << r;
        EXPECT_EQ(text_at(r, 79, 1), "║") << r;
    }
    EXPECT_EQ(attr_at(22, 0), 14);
    EXPECT_EQ(attr_at(22, 79), 14);

    // "≡ SOLVARIUM ≡" has 13 characters: (38 - 13) / 2 + 2 = 14.
    EXPECT_EQ(text_at(1, 14, 13), "≡ SOLVARIUM ≡");
    EXPECT_EQ(text_at(1, 13, 1), " ");
    // The title covers columns 14 to 26, so the notice starts here with its blank: 27 + 32 - 1 =
    // 58.
    EXPECT_EQ(text_at(1, 27, 1), " ");
    EXPECT_NE(text_at(1, 58, 1), " ") << "32 characters of notice end at column 58";
    EXPECT_EQ(text_at(1, 59, 20), std::string(20, ' '));
    EXPECT_EQ(attr_at(1, 14), 3);
    EXPECT_EQ(attr_at(1, 58), 3);

    EXPECT_EQ(text_at(23, 2, 11), "MESSAGES ->");
    EXPECT_EQ(attr_at(23, 2), 14);
    EXPECT_EQ(text_at(12, 1, 78), std::string(78, ' '));
}

}  // namespace
