/*
 * Runs run_menu over scripted keys and clicks and checks the number it returns, the drawing, and
 * the state of screen, mouse and heap afterwards. choose() is for menus that must return; a case
 * that calls run() directly either lets the script run out, which leaves the menu open for
 * inspection, or expects a program exit. The main menu's 20 items fill rows of three from left to
 * right: item n stands on row 8 + (n - 1) / 3 at column 4 + 24 * ((n - 1) % 3), so item 5 is at
 * row 9, column 28.
 */
#include <array>
#include <string_view>

#include "support/main_menu_items.h"
#include "support/scripted_test.h"
#include "winkit/input.h"
#include "winkit/menu.h"
#include "winkit/screen.h"

namespace {


// The first three colours of the default scheme; main_menu() names no attributes, so the menu is
// drawn in them.
constexpr int kText = 14, kSelected = 48, kBox = 3;

class MenuTest : public ScriptedTest {
protected:
    MenuRequest main_menu(int initial = 1) const {
        return {.top = 7, .left = 2, .items = kMainMenuItems, .columns = 3,
                .title = " SOLVa ∙MAIN MENU∙ RIUm ", .initial = initial, .clock = true};
    }

    // Runs the menu over the script and gives its result.
    int choose(const MenuRequest& menu) {
        int result = -99;
        const RunEnd end = run([&] { result = run_menu(menu); });
        EXPECT_TRUE(end.returned) << screen();
        return result;
    }

    void with_mouse() {
        pc.mouse.installed = true;
        detect_mouse();
    }
};

TEST_F(MenuTest, MainMenuGeometry) {
    const RunEnd end = run([&] { run_menu(main_menu()); });
    EXPECT_TRUE(end.script_ended);
    EXPECT_EQ(text_at(7, 2, 1), "╔");
    EXPECT_EQ(text_at(7, 77, 1), "╗");
    EXPECT_EQ(text_at(15, 2, 1), "╚");
    EXPECT_EQ(text_at(15, 77, 1), "╝");
    EXPECT_EQ(text_at(8, 4, 17), "Physics - Level 1");
    EXPECT_EQ(text_at(8, 28, 17), "Physics - Level 2");
    EXPECT_EQ(text_at(8, 52, 9), "Chemistry");
    EXPECT_EQ(text_at(14, 4, 19), "Program Information");
    EXPECT_EQ(text_at(14, 28, 12), "Exit Program");
    // Title centred on the top edge between its arrowheads: t = (74 - 24) / 2.
    EXPECT_EQ(text_at(7, 27, 26), "► SOLVa ∙MAIN MENU∙ RIUm ◄");
    EXPECT_EQ(attr_at(7, 27), kBox);
    // The bar covers exactly the item's own characters.
    EXPECT_EQ(attr_at(8, 4), kSelected);
    // Seventeen characters from column 4 end at 20, so 21 must lie outside the bar.
    EXPECT_EQ(attr_at(8, 20), kSelected);
    EXPECT_NE(attr_at(8, 21), kSelected);
    EXPECT_EQ(attr_at(8, 28), kText);
    EXPECT_FALSE(pc.video.cursor_visible);
}

TEST_F(MenuTest, ArrowKeysWrapAsInTheMainMenu) {
    // Up and Down wrap within a column: column three has no item 21, so Up from 3 lands on 18.
    // Left and Right wrap within a full row, 1 to 3 and 3 to 1, but Left from 19 and Right from 20
    // stay put in the short last row.
    struct Case {
        int from, arrow, to;
    } cases[] = {
        {19, key::down, 1},  {20, key::down, 2},  {3, key::up, 18},    {1, key::up, 19},
        {5, key::up, 2},     {19, key::left, 19}, {19, key::right, 20}, {20, key::right, 20},
        {3, key::right, 1},  {1, key::left, 3},   {2, key::down, 5},   {6, key::left, 5},
    };
    for (const Case& c : cases) {
        pc.extended(c.arrow);
        pc.key(key::enter);
        EXPECT_EQ(choose(main_menu(c.from)), c.to) << c.from << " by " << c.arrow;
    }
}

TEST_F(MenuTest, OneColumnIgnoresLeftAndRight) {
    constexpr std::array<std::string_view, 3> items = {"one", "two", "three"};
    pc.extended(key::right);
    pc.extended(key::left);
    // Up from the first item wraps to the third, which gives the expected 3.
    pc.extended(key::up);
    pc.key(key::enter);
    EXPECT_EQ(choose({.top = 2, .left = 2, .items = items}), 3);
}

TEST_F(MenuTest, EscapeF1AndKeysWithHotKeysOff) {
    // No Enter is queued, so the result 4, the item highlighted at the start, means that the key
    // itself took it. A typed ';' has code 59, the same as the second code of F1, and gives -2 as
    // well.
    struct Case {
        int first, second;  // second < 0: an ordinary key
        int result;
    } cases[] = {
        {key::escape, -1, 0}, {0, key::f1, -2}, {'s', -1, 4}, {';', -1, -2}, {'9', -1, 4}, {0, 83, 4},
    };
    for (const Case& c : cases) {
        if (c.second < 0) pc.key(c.first);
        else pc.extended(c.second);
        EXPECT_EQ(choose(main_menu(4)), c.result) << c.first << "," << c.second;
    }
}

TEST_F(MenuTest, HotKeysReturnTheirCodeExceptMovementLetters) {
    // M and P have the codes 77 and 80, which are also the second codes of Right and Down: they
    // move the bar from 1 to 2 or 4, and Enter takes that item. Upper and lower case stay
    // distinct, S giving 83 and s 115, while '#' is no hot key and takes the highlighted item.
    struct Case {
        const char* typed;
        bool extended;
        int result;
    } cases[] = {
        {"s", false, 115}, {"S", false, 83}, {"7", false, '7'}, {"M\r", false, 2},
        {"P\r", false, 4}, {"#", false, 1},  {"\x53", true, 83},
    };
    for (const Case& c : cases) {
        if (c.extended) pc.extended(static_cast<unsigned char>(c.typed[0]));
        else pc.type(c.typed);
        MenuRequest menu = main_menu();
        menu.hot_keys = true;
        EXPECT_EQ(choose(menu), c.result) << c.typed;
    }
}

TEST_F(MenuTest, ClicksOnItemsBoundariesAndEmptyCells) {
    with_mouse();
    // Counted in 24s from the box's left edge, (25 - 2) / 24 is 0 and (26 - 2) / 24 is 1, hence
    // the change from item 1 to item 2.
    struct Case {
        int row, col, result;
    } cases[] = {
        {8, 4, 1},    // first cell of item 1
        {9, 28, 5},   // item 5
        {8, 25, 1},   // the cell before the column boundary
        {8, 26, 2},   // last two cells before item 2 start belong to it
        {8, 74, 3},   // right of the last column's boundary cells, still item 3
        {14, 52, 0},  // empty third cell of the last row: ignored, then Escape
        {8, 76, 3},   // right of the last column: still item 3, not item 4 below
        {20, 0, 0},   // beside the box: a terminal's pointer can go there, but it is no choice
    };
    for (const Case& c : cases) {
        pc.click(c.row, c.col);
        // An ignored click leaves the menu waiting, so Escape is queued to end it; otherwise the
        // script would run out and choose() would report a failure.
        if (c.result == 0) pc.key(key::escape);
        EXPECT_EQ(choose(main_menu()), c.result) << c.row << "," << c.col;
    }
}

TEST_F(MenuTest, ClickMovesTheBarAndBothButtonsEscape) {
    with_mouse();
    pc.click(9, 28);
    EXPECT_EQ(choose(main_menu()), 5);
    EXPECT_EQ(attr_at(9, 28), kSelected);
    EXPECT_EQ(attr_at(8, 4), kText);
    pc.click_with_right_held(9, 28);
    EXPECT_EQ(choose(main_menu()), 0);
    EXPECT_FALSE(pc.mouse.pointer_visible());
    EXPECT_EQ(pc.mouse.screen_mask(), 0x6BFF);
    EXPECT_EQ(pc.mouse.pointer_mask(), 0x7700);
}

TEST_F(MenuTest, PointerShowsOnlyWhileTheMenuWaits) {
    with_mouse();
    const RunEnd end = run([&] { run_menu(main_menu()); });
    EXPECT_TRUE(end.script_ended);
    // The run stopped while the menu waited, so the pointer is still up; a normal return hides it,
    // as checked below.
    EXPECT_TRUE(pc.mouse.pointer_visible());
    pc.key(key::enter);
    EXPECT_EQ(choose(main_menu()), 1);
    EXPECT_FALSE(pc.mouse.pointer_visible());
}

TEST_F(MenuTest, PressesBeforeTheMenuDoNotCount) {
    with_mouse();
    pc.mouse.press(0);
    pc.mouse.release(0);
    pc.key(key::escape);
    EXPECT_EQ(choose(main_menu(2)), 0);
}

TEST_F(MenuTest, SavedMenuRestoresTheScreenExactly) {
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 80; ++c) pc.video.at(r, c) = {static_cast<std::uint8_t>('a' + (r + c) % 26),
                                                           static_cast<std::uint8_t>(r * 3 + c)};
    const platform::VideoBuffer before = pc.video;
    const std::size_t heap_before = pc.heap.free_bytes();
    constexpr std::array<std::string_view, 3> items = {"      eXit      ", "Save to register", "   New values   "};
    pc.extended(key::down);
    pc.key(key::enter);
    EXPECT_EQ(choose({.top = 16, .left = 30, .items = items, .title = "Option", .save = true}), 2);
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 80; ++c) ASSERT_EQ(pc.video.at(r, c), before.at(r, c)) << r << "," << c;
    // Equal free space shows that the memory holding the saved cells was given back.
    EXPECT_EQ(pc.heap.free_bytes(), heap_before);
    EXPECT_TRUE(pc.video.cursor_visible);
}

TEST_F(MenuTest, UnsavedMenuStaysWithTheLastItemHighlighted) {
    constexpr std::array<std::string_view, 2> items = {"Yes", "No"};
    pc.extended(key::down);
    pc.key(key::enter);
    // The box edge is on row 3 and the items on rows 4 and 5; Down moves the bar to row 5 and puts
    // row 4 back in the plain text attribute.
    EXPECT_EQ(choose({.top = 3, .left = 3, .items = items, .text_attr = 7, .selected_attr = 112, .box_attr = 12}), 2);
    EXPECT_EQ(text_at(5, 5, 2), "No");
    EXPECT_EQ(attr_at(5, 5), 112);
    EXPECT_EQ(attr_at(4, 5), 7);
    EXPECT_EQ(attr_at(3, 3), 12);
}

TEST_F(MenuTest, MenusThatDoNotFitEndWithTheKitErrorBeforeDrawing) {
    constexpr std::array<std::string_view, 2> items = {"abcdefghij", "k"};
    // The menus are refused for width, title and height in that order; in the last, 21 + 2 + 2 is
    // 25, one more than the 24 allowed.
    struct Case {
        MenuRequest menu;
        const char* line;
    } cases[] = {
        // 70 + 1 x 12 > 80; the too-long title would give error 0, but 1 is checked first.
        {{.top = 2, .left = 70, .items = items, .title = "a very long title indeed"}, "WINKIT - Error # 001"},
        // inner width 13 < 10 + 4
        {{.top = 2, .left = 2, .items = items, .title = "0123456789"}, "WINKIT - Error # 000"},
        // 21 + 2 + 2 > 24
        {{.top = 21, .left = 2, .items = items}, "WINKIT - Error # 002"},
    };
    for (const Case& c : cases) {
        put_text(12, 0, 7, "underneath");
        const RunEnd end = run([&] { run_menu(c.menu); });
        EXPECT_EQ(end.exit_code, 1);
        EXPECT_EQ(text_at(0, 0, 20), c.line);
        EXPECT_FALSE(screen_contains("abcdefghij"));
    }
}

TEST_F(MenuTest, NoHeapForTheSaveAreaEndsWithNoMemAvail) {
    constexpr std::array<std::string_view, 1> items = {"only"};
    // Ten bytes remain, too few for the cells under even this one-item box.
    pc.heap.take(pc.heap.free_bytes() - 10);
    pc.key(key::enter);
    const RunEnd end = run([&] { run_menu({.top = 2, .left = 2, .items = items, .save = true}); });
    EXPECT_EQ(end.exit_code, 1);
    EXPECT_EQ(text_at(0, 0, 13), "No mem avail.");
    EXPECT_FALSE(screen_contains("only"));
}

TEST_F(MenuTest, ClockTicksWhileTheMenuWaits) {
    pc.set_clock({.hour = 15, .minute = 7});
    pc.key(key::enter);
    EXPECT_EQ(choose(main_menu()), 1);
    EXPECT_EQ(text_at(4, 68, 7), "3:07 PM");

    MenuRequest quiet = main_menu();
    quiet.clock = false;
    // The time moves on to 16:08, so a tick would replace 3:07 PM with 4:08 PM; the old text must
    // stay.
    pc.set_clock({.hour = 16, .minute = 8});
    pc.key(key::enter);
    EXPECT_EQ(choose(quiet), 1);
    EXPECT_EQ(text_at(4, 68, 7), "3:07 PM") << "no tick without the clock";
}

}  // namespace
