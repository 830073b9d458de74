/*
 * Opens the boxed information screen through show(), which runs show_info_screen with fixed
 * colours and the subject "Test", and reads back the box, its heading and the messages line on row
 * 23. Some cases queue no key: the run then stops while the box waits, so it is still on screen to
 * be examined. Those that queue a key or a click check that the call returns and what it leaves
 * behind.
 */
#include <string>
#include <vector>

#include "winkit/info_screen.h"
#include "support/scripted_test.h"
#include "winkit/input.h"
#include "winkit/screen.h"

namespace {

class InfoScreenTest : public ScriptedTest {
protected:
    // Every cell different, so a restore that misses one shows.
    void fill_screen() {
        for (int r = 0; r < 25; ++r)
            for (int c = 0; c < 80; ++c) {
                set_cursor(r, c);
                // write_cells takes no position, so the cursor is set first. The attribute runs
                // from 1 to 127 and the letter from A to Z, so cells side by side or one above the
                // other differ in both.
                write_cells((r * 7 + c) % 127 + 1, 1, static_cast<unsigned char>('A' + (r + c) % 26));
            }
    }
    RunEnd show(int top, int left, TextBlock block, bool quiet = false) {
        return run([&] { show_info_screen(top, left, 48, 14, 48, block, "Test", quiet); });
    }
};

const std::string kWide(50, 'w');  // W = 50: the box spans columns 14 to 67 when centred

TEST_F(InfoScreenTest, BlockEndsAtALineBeginningWithEndInAnyCase) {
    for (std::string_view end : {"End of the text", "end", "ENDING", "eNd."}) {
        const std::string_view block[] = {kWide, "two", "three", end, "never shown"};
        // No key closed the box of the previous pass, so its text is still there and could satisfy
        // the checks of this one.
        clear_screen();
        show(5, -1, block);
        EXPECT_EQ(text_at(6, 16, 3), std::string(kWide, 0, 3));
        EXPECT_EQ(text_at(8, 16, 5), "three");
        EXPECT_EQ(text_at(9, 14, 3), "╚══") << end;  // n = 3: the bottom border follows the third line
        EXPECT_FALSE(screen_contains("never shown"));
        EXPECT_FALSE(screen_contains(std::string(end)));
    }
    // "en" alone or "the end" does not end a block.
    const std::string_view block[] = {kWide, "en", "the end", "End"};
    clear_screen();
    show(5, -1, block);
    EXPECT_EQ(text_at(8, 16, 7), "the end");
    EXPECT_EQ(text_at(9, 14, 1), "╚");
}

TEST_F(InfoScreenTest, AtMostTwentyFourLinesAreShown) {
    std::vector<std::string> texts;
    for (int i = 1; i <= 30; ++i) texts.push_back("line " + std::to_string(i) + " " + kWide);
    // The views point into texts, so the strings must all be in place first and outlive the call.
    const std::vector<std::string_view> block(texts.begin(), texts.end());
    show(0, 0, block);
    EXPECT_EQ(text_at(1, 2, 7), "line 1 ");
    // With the top at 0, line n stands on row n, so the 24th line takes the last screen row.
    EXPECT_EQ(text_at(24, 2, 8), "line 24 ");
    EXPECT_FALSE(screen_contains("line 25 "));
}

TEST_F(InfoScreenTest, CentredBoxWithItsHeadingInTheTopBorder) {
    const std::string_view block[] = {"first", kWide, "end"};
    show(6, -1, block);
    EXPECT_EQ(text_at(6, 13, 1), " ");
    EXPECT_EQ(text_at(6, 14, 1), "╔");
    EXPECT_EQ(text_at(6, 67, 1), "╗");
    EXPECT_EQ(text_at(6, 68, 1), " ");
    EXPECT_EQ(text_at(9, 14, 54), "╚" + [] { std::string s; for (int i = 0; i < 52; ++i) s += "═"; return s; }() + "╝");
    // Heading "Information on Test " (20 cells): e = (50 - 20 + 4) / 2 = 17.
    EXPECT_EQ(text_at(6, 30, 22), "►Information on Test ◄");
    // The left arrowhead stands one cell before the heading: 14 + 17 - 1 = 30.
    EXPECT_EQ(attr_at(6, 30), 48);
    EXPECT_EQ(attr_at(6, 14), 48);
    EXPECT_EQ(text_at(7, 16, 5), "first");
    EXPECT_EQ(attr_at(7, 16), 14);
    EXPECT_FALSE(pc.video.cursor_visible);
    EXPECT_EQ(text_at(23, 14, 52), "Press any key or left mouse button to exit info box.");
    EXPECT_EQ(attr_at(23, 14), colours().menu_box);
}

TEST_F(InfoScreenTest, ClosingPutsBackEveryCellAndLeavesTheF1Line) {
    const std::string_view block[] = {kWide, "second", "END"};
    // The key pass comes first because the mouse, once installed, stays so for the rest of the
    // test.
    for (bool by_mouse : {false, true}) {
        fill_screen();
        const std::vector<platform::Cell> before = cells();
        if (by_mouse) {  // the click comes while a mouse driver is loaded
            pc.mouse.installed = true;
            detect_mouse();
            pc.click(7, 20);
        } else {
            pc.extended(72);  // an arrow key: its second code must not be left behind
        }
        EXPECT_TRUE(show(6, -1, block).returned);
        const std::vector<platform::Cell> after = cells();
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (i / 80 == 23) continue;  // the MESSAGES line keeps the F1 text
            ASSERT_EQ(after[i], before[i]) << "row " << i / 80 << " col " << i % 80;
        }
        EXPECT_EQ(text_at(23, 14, 35), "Press F1 for Information on Test . ");
        EXPECT_TRUE(pc.video.cursor_visible);
        EXPECT_FALSE(kbhit());
    }
}

TEST_F(InfoScreenTest, QuietFormLeavesTheMessagesLineAlone) {
    put_text(23, 14, 7, "status");
    // No line beginning with "end" is needed: the block also stops after its last element.
    const std::string_view block[] = {kWide};
    pc.type("q");
    EXPECT_TRUE(show(3, -1, block, true).returned);
    EXPECT_EQ(text_at(23, 14, 7), "status ");
}

TEST_F(InfoScreenTest, BlockNarrowerThanItsHeadingIsKitErrorSeven) {
    // 21 cells against the 22 needed, so the block misses the limit by a single cell.
    const std::string_view block[] = {"std::string(21 cells)"};  // heading + 2 is 22
    const RunEnd end = show(3, -1, block);
    EXPECT_EQ(end.exit_code, 1);
    EXPECT_EQ(text_at(0, 0, 20), "WINKIT - Error # 007");
}

TEST_F(InfoScreenTest, F1HintOnTheMessagesLine) {
    show_f1_hint("Newtons Second Law");
    EXPECT_EQ(text_at(23, 14, 47), "Press F1 for information on Newtons Second Law.");
    EXPECT_EQ(attr_at(23, 14), colours().menu_box);
}

}  // namespace
