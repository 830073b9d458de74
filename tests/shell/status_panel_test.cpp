/*
 * Sets a scripted clock, heap and current directory, draws the main frame with the status panel
 * over it, and reads the resulting cells back as text and attributes. The tests share one drawing
 * helper, so whatever a test changes must be set before that call. Layout, the twelve-hour clock,
 * the longest directory that fits and the free memory figure are each checked at fixed screen
 * positions.
 */
#include "shell/status_panel.h"
#include "support/scripted_test.h"
#include "winkit/frames.h"
#include "winkit/input.h"
#include "winkit/screen.h"

namespace {

class StatusPanelTest : public ScriptedTest {
protected:
    // The values differ from one another so that a cell drawn with the wrong setting shows up: the
    // tests expect 14 on the boxes, 3 on the values and 48 on the SDR field.
    StatusPanelTest() { colours() = {14, 48, 3, 12, 132, 10}; }

    void draw_at(int hour, int minute) {
        pc.clock = {1992, 3, 5, hour, minute};
        draw_main_frame(kMainTitle);
        draw_status_panel();
    }
};

TEST_F(StatusPanelTest, FourSolidBoxesWithBrownCaptions) {
    program().current_directory = "/home/user";
    draw_at(12, 7);
    struct Box {
        int top, left, width, caption_col;
        const char* caption;
    } boxes[] = {
        {3, 2, 11, 6, "DATE"},
        {3, 66, 10, 70, "TIME"},
        {18, 2, 14, 4, "Dynamic Mem"},
        {18, 32, 44, 46, " Current Directory "},
    };
    for (const auto& b : boxes) {
        // The width counts the cells between the two sides: DATE has left 2 and width 11, so its
        // right side is at column 14.
        const int right = b.left + b.width + 1;
        EXPECT_EQ(text_at(b.top, b.left, 1), "█") << b.caption;
        EXPECT_EQ(text_at(b.top + 2, right, 1), "█") << b.caption;
        EXPECT_EQ(text_at(b.top + 1, b.left, 1), "█") << b.caption;
        EXPECT_EQ(text_at(b.top + 1, right, 1), "█") << b.caption;
        EXPECT_EQ(attr_at(b.top + 2, b.left + 1), 14) << b.caption;
        EXPECT_EQ(text_at(b.top, b.caption_col, text_width(b.caption)), b.caption);
        EXPECT_EQ(attr_at(b.top, b.caption_col), 0x60) << b.caption;
    }
    EXPECT_EQ(text_at(4, 4, 9), "3-5-1992 ");
    EXPECT_EQ(attr_at(4, 4), 3);
    EXPECT_EQ(text_at(19, 4, 12), "65535 bytes ");
    EXPECT_EQ(attr_at(19, 4), 3);
    EXPECT_EQ(text_at(19, 34, 11), "/home/user ");
    EXPECT_EQ(attr_at(19, 34), 3);
    EXPECT_EQ(text_at(19, 22, 7), "SDR: 3 ");
    EXPECT_EQ(attr_at(19, 22), 48);
}

TEST_F(StatusPanelTest, TimeOnTheTwelveHourClock) {
    struct Case {
        int hour, minute;
        const char* shown;
    } cases[] = {{12, 7, "12:07 PM "}, {0, 7, "12:07 AM "}, {9, 5, "9:05 AM  "}, {23, 59, "11:59 PM "}, {13, 0, "1:00 PM  "}};
    for (const auto& c : cases) {
        draw_at(c.hour, c.minute);
        EXPECT_EQ(text_at(4, 68, 9), c.shown);
    }
}

// Forty-two characters from column 34 end at column 75, which leaves column 76 blank before the
// box's right side at column 77.
TEST_F(StatusPanelTest, DirectoryOfMoreThanFortyTwoCharactersIsNotShown) {
    const std::string exact(42, 'd');
    program().current_directory = "/" + exact.substr(1);
    draw_at(9, 0);
    EXPECT_EQ(text_at(19, 34, 42), "/" + exact.substr(1));
    EXPECT_EQ(text_at(19, 76, 1), " ");

    program().current_directory = "/" + exact;
    draw_at(9, 0);
    // The message has 23 characters, so 19 blanks complete the 42 cells and show that nothing of
    // the longer path is left.
    EXPECT_EQ(text_at(19, 34, 42), "Path to long to display" + std::string(19, ' '));
}

TEST_F(StatusPanelTest, FreeMemoryFollowsTheHeap) {
    ASSERT_TRUE(pc.heap.take(1000));
    draw_at(9, 0);
    EXPECT_EQ(text_at(19, 4, 12), "64535 bytes ");
}

}  // namespace
