#include <filesystem>
#include <fstream>

#include "platform/files.h"
#include "shell/main_menu_fixture.h"
#include "support/permissions.h"

namespace {

// Ctrl+B arrives as code 2, B being the second letter; the quit question takes it as a yes.
constexpr int kCtrlB = 2;

// Uses run directly, since start() would queue the Enter that closes the very notice checked here.
TEST_F(MainMenuTest, StartUpWithoutFontFilesWaitsOnTheTextModeNotice) {
    const RunEnd end = run([] { run_solvarium(); });
    EXPECT_TRUE(end.script_ended);
    EXPECT_EQ(text_at(23, 14, 59), "'FON' files not found - default to text mode - press enter.");
    EXPECT_EQ(attr_at(23, 14), 14);
    EXPECT_FALSE(screen_contains("MAIN MENU")) << "the notice comes before the menu";
    EXPECT_EQ(program().font_mode, 0);
}

// A display without graphics modes keeps the text screen, without the notice.
TEST_F(MainMenuTest, FontFilesInAnyCaseSkipTheNotice) {
    std::ofstream(pc.file("Tmsrmn.fon")) << "12345  1JZ\n";  // a Hershey font of one glyph, the space
    const RunEnd end = run([] { run_solvarium(); });
    EXPECT_TRUE(end.script_ended);
    EXPECT_TRUE(screen_contains("MAIN MENU"));
    EXPECT_FALSE(screen_contains("'FON' files not found"));
    EXPECT_EQ(program().font_mode, 0);
}

// The file name fits but the contents do not, so finding a .FON file is not enough to skip the
// notice.
TEST_F(MainMenuTest, AFontFileThatIsNoHersheyFontLeavesTheNotice) {
    std::ofstream(pc.file("TMSRB.FON")) << "MZ\x90 not a vector font";
    EXPECT_TRUE(run([] { run_solvarium(); }).script_ended);
    EXPECT_TRUE(screen_contains("'FON' files not found - default to text mode - press enter."));
}

TEST_F(MainMenuTest, StartUpReadsTheConfigurationAndShowsTheWholeMainScreen) {
    start();
    EXPECT_EQ(platform::read_file(pc.file("zelpro.cfg")), "1 14 48 3 12 132 10 \n");
    EXPECT_EQ(program().monitor_flag, 1);
    EXPECT_EQ(text_at(1, 11, 18), "≡ Solvarium V5.0 ≡");
    EXPECT_EQ(text_at(3, 6, 4), "DATE");
    EXPECT_EQ(text_at(4, 4, 8), "3-5-1992");
    EXPECT_EQ(text_at(19, 34, static_cast<int>(pc.working_directory().string().size())),
              pc.working_directory().string());

    // The box spans rows 7 to 15 and columns 2 to 77, with its title on the top edge.
    EXPECT_EQ(text_at(7, 2, 1), "╔");
    EXPECT_EQ(text_at(7, 77, 1), "╗");
    EXPECT_EQ(text_at(15, 2, 1), "╚");
    EXPECT_EQ(text_at(15, 77, 1), "╝");
    EXPECT_EQ(text_at(7, 27, 26), "► SOLVa ∙MAIN MENU∙ RIUm ◄");
    EXPECT_EQ(attr_at(7, 2), 3);
    EXPECT_EQ(text_at(8, 4, 17), "Physics - Level 1");
    EXPECT_EQ(text_at(8, 28, 17), "Physics - Level 2");
    EXPECT_EQ(text_at(8, 52, 9), "Chemistry");
    EXPECT_EQ(text_at(14, 4, 19), "Program Information");
    EXPECT_EQ(text_at(14, 28, 12), "Exit Program");
    // Item 20 is the last, so the third cell of row 14 has to be blank.
    EXPECT_EQ(text_at(14, 52, 23), std::string(23, ' '));
    // Item 2 is not under the bar, so its cell shows the plain menu colour, 14, and not the bar's
    // 48.
    EXPECT_EQ(attr_at(8, 28), 14);
    EXPECT_EQ(highlighted(), 1);
}

// A notice given before the main screen is drawn is shown on it, not wiped.
TEST_F(MainMenuTest, AnUnreadableConfigurationIsReportedOnTheMainScreen) {
    // The values differ from the defaults so that the colours tell which set was used: the menu
    // text would be 2 from this file and is 14 by default.
    std::ofstream(pc.file("zelpro.cfg")) << "1 2 3 4 5 6 7 \n";
    std::filesystem::permissions(pc.file("zelpro.cfg"), std::filesystem::perms::none);
    {
        // Lives only for the run and is gone before the file is read back below; that last check
        // shows the program did not write defaults over the user's file.
        const test_support::PermissionsApply as_a_user;
        start();
    }
    EXPECT_TRUE(screen_contains("MAIN MENU"));
    EXPECT_EQ(text_at(23, 14, 50), "Zelpro.cfg cannot be read - default colors in use.");
    EXPECT_EQ(attr_at(23, 14), 12);
    EXPECT_EQ(attr_at(8, 28), 14) << "drawn in the default colours";
    EXPECT_EQ(platform::read_file(pc.file("zelpro.cfg")), "1 2 3 4 5 6 7 \n");
}

// Items run three to a row, so Down adds 3: six presses go 1, 4, 7, 10, 13, 16, 19. With 20 items
// the last row holds only 19 and 20, which is why Up from item 3 lands on 18 and Left from 19
// stays there.
TEST_F(MainMenuTest, ArrowsWrapAroundTheThreeColumns) {
    const int up = key::up, down = key::down, left = key::left, right = key::right;
    struct Case {
        std::vector<int> arrows;
        int item;
    } cases[] = {
        {{up}, 19},                       // first row, column 1: the last row
        {{up, down}, 1},                  // Down from 19 wraps to 1
        {{up, right, down}, 2},           // Down from 20 wraps to 2
        {{right, right, up}, 18},         // the last row has no third item
        {{up, left}, 19},                 // the last column of that row is empty
        {{up, right}, 20},
        {{up, right, right}, 20},
        {{right, right, right}, 1},       // the last column wraps to the first
        {{left}, 3},
        {{down, down, down, down, down, down}, 19},
    };
    for (const auto& c : cases) {
        reset_program();
        start([&] {
            for (int a : c.arrows) pc.extended(a);
        });
        EXPECT_EQ(highlighted(), c.item) << testing::PrintToString(c.arrows);
    }
}

TEST_F(MainMenuTest, F1RedrawsTheScreenWithItemOneHighlighted) {
    // Down and Right take the bar from 1 through 4 to 5, so finding it on 1 afterwards is the work
    // of F1.
    start([&] {
        pc.extended(key::down);
        pc.extended(key::right);
        pc.extended(key::f1);
    });
    EXPECT_EQ(highlighted(), 1);
    EXPECT_FALSE(asking_to_quit());
    EXPECT_EQ(text_at(8, 52, 9), "Chemistry");
}

TEST_F(MainMenuTest, EscapeAndExitProgramBothAskTheQuitQuestion) {
    start([&] { pc.key(key::escape); });
    EXPECT_TRUE(asking_to_quit());
    EXPECT_EQ(text_at(9, 23, 1), "╔");
    EXPECT_EQ(attr_at(9, 23), 12);
    EXPECT_EQ(attr_at(10, 25), 15);

    reset_program();
    start([&] {
        // Up wraps from item 1 to 19 and Right goes on to 20, Exit Program.
        pc.extended(key::up);
        pc.extended(key::right);
        pc.key(key::enter);
    });
    EXPECT_TRUE(asking_to_quit());
}

TEST_F(MainMenuTest, YesAnswersEndWithTheExitLineAndCodeZero) {
    // A mouse is needed for the pointer check at the end to mean that quitting hides the pointer.
    pc.mouse.installed = true;
    for (int answer : {int{'Y'}, int{'y'}, kCtrlB}) {
        reset_program();
        // Cleared for each answer, so that a 0 has to come from this run and not from the one
        // before.
        exit_code = -1;
        const RunEnd end = start([&] {
            pc.key(key::escape);
            pc.key(answer);
        });
        EXPECT_TRUE(end.returned) << answer;
        EXPECT_EQ(exit_code, 0) << answer;
        // The line is 28 columns wide, and 52 blanks fill the row to 80, so nothing of the old
        // screen may remain beside it.
        EXPECT_EQ(row(0), "Exit from ≡ SOLVARIUM (tm) ≡" + std::string(52, ' ')) << answer;
        EXPECT_EQ(attr_at(0, 0), 15);
        for (int r = 1; r < 25; ++r) EXPECT_EQ(row(r), std::string(80, ' ')) << r;
        EXPECT_EQ(pc.video.cursor_row, 7);
        EXPECT_EQ(pc.video.cursor_col, 0);
        EXPECT_FALSE(pc.mouse.pointer_visible());
    }
}

TEST_F(MainMenuTest, OtherAnswersGoBackToTheMenuOnItemOne) {
    const std::vector<std::function<void(platform::ScriptedMachine&)>> answers = {
        [](auto& m) { m.key('n'); },
        [](auto& m) { m.key(key::enter); },
        [](auto& m) { m.key(key::escape); },
        [](auto& m) { m.key('Q'); },
        [](auto& m) { m.click(10, 30); },
    };
    // One of the answers is a click, which needs a mouse.
    pc.mouse.installed = true;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        reset_program();
        const RunEnd end = start([&] {
            pc.extended(key::down);
            pc.extended(key::right);  // item 5
            pc.key(key::escape);
            answers[i](pc);
        });
        EXPECT_TRUE(end.script_ended) << i;
        EXPECT_FALSE(asking_to_quit()) << i;
        // The bar stood on 5 when Escape was pressed, so 1 shows that declining to quit starts the
        // menu afresh instead of keeping the place.
        EXPECT_EQ(highlighted(), 1) << i;
    }
}

// An extended key arrives as two codes. The question takes the first as an answer other than yes,
// the menu returns on item 1, and the second is then read there as Down: 1 + 3 = 4. Notices
// differ, as they take both codes.
TEST_F(MainMenuTest, AnArrowAtTheQuitQuestionLeavesItsSecondCodeForTheMenu) {
    start([&] {
        pc.key(key::escape);
        pc.extended(key::down);
    });
    EXPECT_FALSE(asking_to_quit());
    EXPECT_EQ(highlighted(), 4);
}

TEST_F(MainMenuTest, RotationalEffectsNeedsAColourMonitor) {
    // The leading 0 is the monitor flag, which makes item 15 give a notice instead of starting its
    // program.
    std::ofstream(pc.file("zelpro.cfg")) << "0 7 112 7 15 143 7 \n";
    start([&] {
        for (int i = 0; i < 4; ++i) pc.extended(key::down);
        pc.extended(key::right);
        pc.extended(key::right);  // item 15
        pc.key(key::enter);
    });
    EXPECT_EQ(text_at(23, 14, 47), "EGA or Higher monitor is needed to run Spinlab.");
    EXPECT_EQ(attr_at(23, 14), 7);
    EXPECT_EQ(text_at(12, 52, 18), "Rotational Effects");
}

// A function key or Home closes a notice; its second code must not go on to
// choose or move in the main menu.
TEST_F(MainMenuTest, AnExtendedKeyClosingANoticeIsTakenWhole) {
    constexpr int kHome = 71;
    // Queues Home in place of the Enter that start() would send, so that an extended key is what
    // closes the font notice.
    const RunEnd end = run([&] {
        pc.extended(kHome);  // closes the font notice
        exit_code = run_solvarium();
    });
    EXPECT_TRUE(end.script_ended);
    EXPECT_TRUE(screen_contains("MAIN MENU")) << screen();
    EXPECT_EQ(highlighted(), 1);

    reset_program();
    std::ofstream(pc.file("zelpro.cfg")) << "0 7 112 7 15 143 7 \n";
    start([&] {
        // Left wraps from 1 to 3, and four Downs add 12, giving 15.
        pc.extended(key::left);
        for (int i = 0; i < 4; ++i) pc.extended(key::down);  // item 15
        pc.key(key::enter);
        pc.extended(key::down);  // closes the monitor notice
    });
    // Had the second code of Down leaked into the menu, the bar would have moved on to 18. The
    // colour is compared directly because highlighted() looks for 48, while this configuration
    // draws the bar in 112.
    EXPECT_EQ(attr_at(item_row(15), item_col(15)), 112);
}

TEST_F(MainMenuTest, TheMenuComesBackOnTheItemLastChosen) {
    std::ofstream(pc.file("zelpro.cfg")) << "0 7 112 7 15 143 7 \n";
    start([&] {
        pc.extended(key::left);
        for (int i = 0; i < 4; ++i) pc.extended(key::down);  // item 15
        pc.key(key::enter);
        // A plain key has no second code, so the bar's place depends only on the remembered
        // choice.
        pc.key('x');  // closes the notice
    });
    EXPECT_EQ(attr_at(item_row(15), item_col(15)), 112);
    EXPECT_EQ(program().last_main_choice, 15);
}

TEST_F(MainMenuTest, AClickOnTheEmptyThirdCellOfTheLastRowDoesNothing) {
    pc.mouse.installed = true;
    // Row 14, column 60 lies in the third column, which starts at 52; an item there would be
    // number 21, one past the last.
    start([&] { pc.click(14, 60); });
    EXPECT_EQ(highlighted(), 1);
    EXPECT_TRUE(screen_contains("MAIN MENU"));

    reset_program();
    start([&] { pc.click(14, 30); });  // "Exit Program"
    EXPECT_TRUE(asking_to_quit());
}

TEST_F(MainMenuTest, TheClockTicksWhileTheMainMenuWaits) {
    pc.clock = {1992, 3, 5, 11, 59};
    start([&] { pc.set_clock({1992, 3, 5, 12, 0}); });
    // Noon has to read as 12 PM, and the text checked includes the blank after it.
    EXPECT_EQ(text_at(4, 68, 9), "12:00 PM ");
    EXPECT_EQ(attr_at(4, 68), 3);
    EXPECT_EQ(highlighted(), 1);
}

}  // namespace

namespace {

// NO_COLOR: the main screen in the monochrome scheme, zelpro.cfg as it was.
TEST_F(MainMenuTest, NoColorDrawsTheMainScreenInTheMonochromeScheme) {
    std::ofstream(pc.file("zelpro.cfg")) << "1 14 48 3 12 132 10 \n";
    pc.environment_variables["NO_COLOR"] = "1";
    start();
    EXPECT_EQ(program().monitor_flag, 0);
    EXPECT_EQ(attr_at(8, 28), 7) << "menu text";
    EXPECT_EQ(attr_at(8, 4), 112) << "the highlight";
    EXPECT_EQ(attr_at(7, 2), 7) << "menu box";
    EXPECT_EQ(platform::read_file(pc.file("zelpro.cfg")), "1 14 48 3 12 132 10 \n");
}

}  // namespace
