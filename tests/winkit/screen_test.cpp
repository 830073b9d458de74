#include <algorithm>
#include <vector>

#include "support/scripted_test.h"
#include "winkit/areas.h"
#include "winkit/message.h"
#include "winkit/input.h"
#include "winkit/screen.h"

namespace {

class ScreenTest : public ScriptedTest {};

TEST_F(ScreenTest, PutTextLeavesTheCursorOneCellPastTheText) {
    // Sixteen characters fill columns 0 to 15, and the cursor goes to 17, leaving column 16 free.
    // By the same rule an empty text at column 5 puts it at 6.
    put_text(0, 0, 7, "0123456789ABCDEF");
    EXPECT_EQ(pc.video.cursor_col, 17);
    put_text(3, 5, 7, "");
    EXPECT_EQ(pc.video.cursor_row, 3);
    EXPECT_EQ(pc.video.cursor_col, 6);
}

// A text written inside the frame stops at column 78; one that does not fit
// ends in the cut mark, so it never reads as whole.
TEST_F(ScreenTest, TextInsideTheFrameIsCutWithTheMark) {
    struct Case {
        int col;
        const char* text;
        const char* cells;  // columns 70 to 79
    } cases[] = {
        {70, "0.5 meters", "0.5 mete»║"},
        {70, "0.5 meter", "0.5 meter║"},
        {78, "kg", "        »║"},
        {79, "kg", "         ║"},
    };
    for (const Case& c : cases) {
        clear_screen();
        put_text(12, 79, 7, "║");
        put_text_inside(12, c.col, 7, c.text);
        EXPECT_EQ(text_at(12, 70, 10), c.cells) << c.text;
        EXPECT_EQ(cursor_position().col, c.col + std::min(text_width(c.text), 79 - c.col) + 1) << c.text;
    }
    EXPECT_EQ(cut_with_mark("Voltage", 4), "Vol»");
    EXPECT_EQ(cut_with_mark("Volt", 4), "Volt");
}

TEST_F(ScreenTest, CentredAndMidDifferByOneColumnForEvenLengths) {
    struct Case {
        const char* text;
        int centred, mid;
    } cases[] = {{"≡ SOLVARIUM ≡", 34, 34}, {"≡ SOLVARIUM ≡x", 34, 33}, {"abcdef", 38, 37}, {"abcde", 38, 38}};
    for (const auto& c : cases) {
        clear_screen();
        put_text_centred(1, 7, c.text);
        put_text_mid(2, 7, c.text);
        // The row may hold multi-byte characters, but the blanks before the text are one byte
        // each, so the byte position found equals the column.
        EXPECT_EQ(row(1).find_first_not_of(' '), static_cast<std::size_t>(c.centred)) << c.text;
        EXPECT_EQ(row(2).find_first_not_of(' '), static_cast<std::size_t>(c.mid)) << c.text;
    }
}

TEST_F(ScreenTest, BoxStylesAndTheirFallback) {
    // The size arguments count the inside only: 1 row by 11 columns gives a frame over rows 3 to 5
    // and columns 2 to 14.
    draw_box(3, 2, 9, 1, 11, 5);
    EXPECT_EQ(text_at(3, 2, 13), "█████████████");
    EXPECT_EQ(text_at(4, 2, 13), "█           █");
    EXPECT_EQ(attr_at(5, 14), 9);
    // Style numbers without a drawing of their own fall back to the double line. With no inner
    // rows the two edges touch.
    for (int style : {0, 7}) {
        clear_screen();
        draw_box(0, 0, 7, 0, 2, style);
        EXPECT_EQ(text_at(0, 0, 4), "╔══╗");
        EXPECT_EQ(text_at(1, 0, 4), "╚══╝");
    }
}

TEST_F(ScreenTest, KitErrorLeavesItsLineAndExitCodeOne) {
    put_text(10, 10, 7, "something");
    const RunEnd end = run([] { kit_error(1); });
    ASSERT_TRUE(end.exit_code.has_value());
    EXPECT_EQ(*end.exit_code, 1);
    EXPECT_EQ(text_at(0, 0, 20), "WINKIT - Error # 001");
    EXPECT_FALSE(screen_contains("something"));
}

TEST_F(ScreenTest, DividedBoxNeedsItsDividerInside) {
    draw_divided_box(0, 0, 7, 23, 78, 1, 2);
    EXPECT_EQ(text_at(2, 0, 3), "╠══");
    EXPECT_EQ(text_at(2, 79, 1), "╣");
    // Two inner rows put the frame on rows 0 to 3. A divider at offset 2 would leave no inner row
    // beneath it, and that is refused.
    const RunEnd end = run([] { draw_divided_box(0, 0, 7, 2, 10, 1, 2); });
    EXPECT_EQ(end.exit_code, 1);
    EXPECT_EQ(text_at(0, 0, 20), "WINKIT - Error # 003");
}

TEST_F(ScreenTest, DividedBoxJoinsInEveryStyle) {
    struct Case {
        int style;
        const char* top;
        const char* divider;
    } cases[] = {
        {1, "╔═══╗", "╠═══╣"}, {2, "┌───┐", "├───┤"}, {3, "╓───╖", "╟───╢"},
        {4, "╒═══╕", "╞═══╡"}, {5, "╔═══╗", "╠═══╣"}, {0, "╔═══╗", "╠═══╣"},
    };
    // Style 5 gives solid blocks in draw_box but the double line here, as does style 0.
    for (const Case& c : cases) {
        clear_screen();
        draw_divided_box(2, 4, 9, 3, 3, c.style, 2);
        EXPECT_EQ(text_at(2, 4, 5), c.top) << c.style;
        EXPECT_EQ(text_at(4, 4, 5), c.divider) << c.style;
        EXPECT_EQ(attr_at(4, 4), 9);
        EXPECT_EQ(attr_at(4, 8), 9);
        EXPECT_EQ(text_at(3, 5, 3), "   ") << "the inside is not touched";
    }
    clear_screen();
    draw_divided_box(2, 4, 9, 3, 3, 2, 0);  // no divider: the plain frame
    EXPECT_EQ(text_at(4, 4, 5), "│   │");
    // Offset 3 is the row of the bottom edge itself.
    const RunEnd end = run([] { draw_divided_box(0, 0, 7, 2, 10, 1, 3); });
    EXPECT_EQ(end.exit_code, 1);
}

TEST_F(ScreenTest, CaptionBoxCoversItsCells) {
    show_caption_box(6, 49, 14, 3, "SOLVE FOR FORCE");
    EXPECT_EQ(text_at(6, 49, 20), "╔══════════════════╗");
    // The 15 characters get one blank before and two after, which with the borders makes 20
    // columns.
    EXPECT_EQ(text_at(7, 49, 20), "║ SOLVE FOR FORCE  ║");
    EXPECT_EQ(attr_at(7, 51), 3);
}

TEST_F(ScreenTest, ClearWorkAreaKeepsTheFrame) {
    for (int r = 0; r < 25; ++r) put_text(r, 0, 7, std::string(80, 'x'));
    clear_work_area();
    EXPECT_EQ(row(2), std::string(80, 'x'));
    EXPECT_EQ(row(22), std::string(80, 'x'));
    EXPECT_EQ(row(3), "x" + std::string(78, ' ') + "x");
    EXPECT_EQ(attr_at(3, 1), 0);
}

TEST_F(ScreenTest, MessageBoxRestoresExactlyAndReturnsTheKey) {
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 80; ++c) pc.video.at(r, c) = {static_cast<std::uint8_t>('a' + (r + c) % 26), static_cast<std::uint8_t>(r + c)};
    const platform::VideoBuffer before = pc.video;
    pc.extended(80);
    // A value no key yields, so a call that never stored its result cannot pass for the expected
    // 0.
    int code = -9;
    run([&] { code = message_box(9, 23, 12, 15, "Do you really want to quit ?"); });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(getch(), 80) << "the second code stays for the next reader";
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 80; ++c) ASSERT_EQ(pc.video.at(r, c), before.at(r, c)) << r << "," << c;
}

TEST_F(ScreenTest, MessageBoxTakesALeftClickAsEnter) {
    pc.mouse.installed = true;
    // Needed after the mouse is marked as installed, so that the kit takes notice of it.
    detect_mouse();
    pc.click(10, 30);
    int code = -9;
    run([&] { code = message_box(9, 23, 12, 15, "Do you really want to quit ?"); });
    EXPECT_EQ(code, 13);
}

TEST_F(ScreenTest, NoticeStaysWithoutWaiting) {
    const RunEnd end = run([] { show_notice("Hello", 14, false); });
    EXPECT_TRUE(end.returned);
    EXPECT_EQ(text_at(23, 14, 5), "Hello");
    EXPECT_EQ(attr_at(23, 14), 14);
}

TEST_F(ScreenTest, NoticeClearsItsColumnsAndWaitsWhenAsked) {
    put_text(23, 0, 7, std::string(80, '#'));
    pc.type("y");
    int code = -9;
    EXPECT_TRUE(run([&] { code = show_notice("Zelpro.cfg updated.", 3, true); }).returned);
    EXPECT_EQ(code, 'y');
    // 14 columns stay, 19 hold the text, 46 are blanked and the last one stays, 80 in all. The
    // notice thus owns columns 14 to 78, which an empty text blanks entirely.
    EXPECT_EQ(row(23), std::string(14, '#') + "Zelpro.cfg updated." + std::string(46, ' ') + "#");
    show_notice("", 3, false);
    EXPECT_EQ(row(23), std::string(14, '#') + std::string(65, ' ') + "#");
}

TEST_F(ScreenTest, MessageBoxShapeAndItsSaveArea) {
    // For the six characters of "Quit ?" that is 3 * 12 * 2 = 72 bytes, two per cell. The box
    // drawn is only 11 columns wide, one less than the area saved.
    pc.heap.take(pc.heap.free_bytes() - 3 * (6 + 6) * 2);  // just room for three rows of n + 6 cells
    // No key is queued, so the script ends while the box waits and its drawing can be examined.
    const RunEnd waiting = run([] { message_box(9, 23, 12, 15, "Quit ?"); });
    EXPECT_TRUE(waiting.script_ended);
    EXPECT_EQ(text_at(9, 23, 11), "╔═════════╗");
    EXPECT_EQ(text_at(10, 23, 11), "║ Quit ?  ║");
    EXPECT_EQ(text_at(11, 23, 11), "╚═════════╝");
    EXPECT_EQ(attr_at(9, 23), 12);
    EXPECT_EQ(attr_at(10, 25), 15);
    EXPECT_FALSE(pc.video.cursor_visible);

    // One byte less and the save area no longer fits: the call must exit before drawing any of the
    // box.
    pc.heap.take(1);
    pc.key(key::enter);
    const RunEnd end = run([] { message_box(9, 23, 12, 15, "Quit ?"); });
    EXPECT_EQ(end.exit_code, 1);
    EXPECT_EQ(text_at(0, 0, 14), "No mem avail. ");
    EXPECT_FALSE(screen_contains("Quit"));
}

TEST_F(ScreenTest, InputEventFromKeysAndTheLeftButton) {
    pc.key('a');
    pc.extended(key::down);
    std::vector<int> codes;
    // The loop has no exit of its own; run() comes back when the queued input is used up.
    run([&] { for (;;) codes.push_back(get_input_event()); });
    EXPECT_EQ(codes, (std::vector<int>{'a', 0, key::down})) << "without a mouse the second code follows as a key";

    pc.mouse.installed = true;
    detect_mouse();
    pc.mouse.press(0);  // made before the wait: not counted
    pc.mouse.release(0);
    pc.click(5, 5);
    pc.click_with_right_held(5, 5);
    pc.extended(key::f1);
    codes.clear();
    run([&] {
        // Stops at the 0 that announces an extended key, so its second code is still unread for
        // the getch below. The two clicks before it each arrive as 13, even with the right button
        // held.
        for (int code = -9; code != 0;) codes.push_back(code = get_input_event());
    });
    ASSERT_EQ(codes, (std::vector<int>{13, 13, 0}));
    EXPECT_EQ(getch(), key::f1) << "the second code stays for the caller";
}

// Del's second code is 83, an 'S': left behind, it would choose a menu's
// "Save" item after a box was closed with Del.
TEST_F(ScreenTest, AnyKeyWaitTakesTheWholeExtendedKey) {
    pc.extended(83);
    pc.key('x');
    std::vector<int> codes;
    run([&] {
        // Consumes both 0 and 83 but returns only the 0, so the next read gets the x.
        codes.push_back(wait_for_one_key());
        codes.push_back(getch());
    });
    EXPECT_EQ(codes, (std::vector<int>{0, 'x'}));
}

TEST_F(ScreenTest, ClockDrawsOnlyWhenTheMinuteChanges) {
    struct Case {
        int hour, minute;
        const char* shown;
    } cases[] = {
        {12, 7, "12:07 PM"}, {0, 7, "12:07 AM"}, {9, 5, "9:05 AM"}, {23, 59, "11:59 PM"}, {11, 0, "11:00 AM"},
    };
    // Hour 0 is shown as 12 AM and hour 12 as 12 PM, without a leading zero on the hour.
    for (const Case& c : cases) EXPECT_EQ(format_clock(c.hour, c.minute), c.shown);

    pc.clock = {.hour = 12, .minute = 7};
    update_clock();
    EXPECT_EQ(text_at(4, 66, 12), "  12:07 PM  ");
    EXPECT_EQ(attr_at(4, 68), colours().menu_box);
    // Overwrites the clock as a marker: it survives only if the next update draws nothing.
    put_text(4, 68, 7, "kept");
    update_clock();
    EXPECT_EQ(text_at(4, 68, 4), "kept") << "the same minute redraws nothing";
    pc.clock = {.hour = 9, .minute = 5};
    update_clock();
    // "9:05 AM" is one character shorter than "12:07 PM", whose last letter would otherwise
    // remain.
    EXPECT_EQ(text_at(4, 68, 9), "9:05 AM  ") << "the longer time before it is cleared";
}

}  // namespace
