/*
 * Runs the utility menu on queued keys and inspects the screen, registers, files, printer jobs and
 * program starts it leaves behind. A run ends either because the menu returned or because the
 * script ran out while something was waiting for input, and the tests tell these two apart. Each
 * run enters the menu afresh on item 1, while the screen and the machine carry over within a test.
 * Keys must therefore be queued before each run and counted from the first item.
 */
#include <filesystem>
#include <string>

#include "support/stand_in_programs.h"
#include "shell/utility_menu.h"
#include "support/scripted_test.h"
#include "winkit/screen.h"

namespace {

// The menu's box starts at (6, 24); item k sits on row 6 + k from column 26.
constexpr int kItemCol = 26;
int item_row(int item) { return 6 + item; }

class UtilityMenuTest : public ScriptedTest {
protected:
    // The flag defaults to 1, which gives the eight-item menu; 0 gives the one without "Change
    // Colors".
    RunEnd run_utility(int monitor_flag = 1) {
        return run([=] { utility_menu(monitor_flag, 0); });
    }
    // Looks at the item's first cell alone and compares it with the current colour setting, so it
    // holds for whatever colours are in force.
    bool highlighted(int item) const { return attr_at(item_row(item), kItemCol) == colours().selected_text; }
    void down(int times) {
        for (int i = 0; i < times; ++i) pc.extended(80);
    }
};

TEST_F(UtilityMenuTest, EightItemsInColourSevenOnMonochrome) {
    const char* items[] = {"Write Registers", "Read Registers",  "Print Registers",
                           "Credits",         "Shell to Dos",    "Set Digits Right of Decimal",
                           "Return to Main Menu", "Change Colors"};
    for (int monitor : {1, 0}) {
        clear_screen();
        EXPECT_TRUE(run_utility(monitor).script_ended);
        const int count = monitor == 1 ? 8 : 7;
        EXPECT_NE(row(6).find("UTILITY MENU"), std::string::npos) << monitor;
        // The 27 cells are the length of the longest item, "Set Digits Right of Decimal". Shorter
        // items are followed by other cells, so each is matched as a prefix: find must give 0.
        for (int k = 1; k <= count; ++k)
            EXPECT_EQ(text_at(item_row(k), kItemCol, 27).find(items[k - 1]), 0u) << monitor << " " << k;
        // The bottom corner shows that no further item follows: row 15 with eight items, row 14
        // with seven.
        EXPECT_EQ(text_at(6 + count + 1, 24, 1), "╚") << screen();
        if (monitor == 0) { EXPECT_FALSE(screen_contains("Change Colors")); }
        EXPECT_TRUE(highlighted(1));
    }
}

TEST_F(UtilityMenuTest, WriteThenReadListsTheNineRegistersBesideTheMenu) {
    for (int k = 1; k <= 9; ++k) registers()[k] = 1.5 * k;
    pc.type("\r");  // Write Registers
    down(1);        // the menu is back on item 1
    pc.type("\r");  // Read Registers
    EXPECT_TRUE(run_utility().script_ended);
    // The nine registers make 135 bytes, or 15 for each.
    EXPECT_EQ(stand_in::file_text(pc.file("solvari.reg")).size(), 135u);
    EXPECT_EQ(text_at(6, 5, 13), "#1  1.50e+000");
    // Register 9 holds 1.5 * 9 = 13.5, shown as 1.35e+001. The list fills rows 6 to 14, one
    // register to a row.
    EXPECT_EQ(text_at(14, 5, 13), "#9  1.35e+001");
    EXPECT_TRUE(screen_contains("Registers retrieved sucessfully."));
    EXPECT_TRUE(highlighted(2));
    EXPECT_EQ(text_at(item_row(8), kItemCol, 13), "Change Colors");
}

TEST_F(UtilityMenuTest, SetDigitsReturnsToItemSixWithTheNewSetting) {
    down(5);
    pc.type("\r");  // Set Digits Right of Decimal
    pc.type("\r");  // the digits menu's first choice
    EXPECT_TRUE(run_utility().script_ended);
    EXPECT_EQ(program().decimal_digits, 2);
    EXPECT_TRUE(screen_contains("Digits to the right of decimal changed to: 2"));
    EXPECT_TRUE(highlighted(6));
}

// Print Registers goes to the printer; without one ready it is not ready.
TEST_F(UtilityMenuTest, PrintRegistersToThePrinterThenBackOnItemThree) {
    registers()[2] = 1500.0;
    struct Case {
        const char* what;
        bool ready;
        const char* waits_on;
    } cases[] = {{"ready", true, "Set printer to top of form - and press any key."},
                 {"not ready", false, "Printer not ready."}};
    // Each case runs twice: first without a closing key, to see which message the menu waits on,
    // then with a space that answers it, to see where the menu comes back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pc.printer.ready = c.ready;
        pc.printer.jobs.clear();
        down(2);
        pc.type("\r");
        EXPECT_TRUE(run_utility().script_ended);
        EXPECT_TRUE(screen_contains(c.waits_on)) << screen();

        down(2);
        pc.type("\r ");
        EXPECT_TRUE(run_utility().script_ended);
        EXPECT_TRUE(highlighted(3));
        // The job list is cleared once per case, so a count of 1 after both runs also shows that
        // the run left waiting at the prompt printed nothing.
        ASSERT_EQ(pc.printer.jobs.size(), c.ready ? 1u : 0u);
        if (c.ready) { EXPECT_NE(pc.printer.jobs[0].find(" #2 :1.5000e+003"), std::string::npos) << pc.printer.jobs[0]; }
    }
}

TEST_F(UtilityMenuTest, F1BringsTheMenuBackOnItsFirstItem) {
    down(2);
    pc.extended(59);
    EXPECT_TRUE(run_utility().script_ended);
    EXPECT_TRUE(highlighted(1));
    EXPECT_FALSE(highlighted(3));
}

TEST_F(UtilityMenuTest, CreditsAndShellComeBackToTheirOwnItemOverTheMainFrame) {
    stand_in::write_program(pc.file("fake-shell"));
    // The shell is looked up through this variable, so pointing it at the test's own file keeps a
    // real interactive shell from being started.
    pc.environment_variables["SHELL"] = pc.file("fake-shell").string();
    struct Case {
        int item;
        const char* what;
    } cases[] = {{4, "Credits"}, {5, "Shell to Dos"}};
    for (const Case& c : cases) {
        clear_screen();
        down(c.item - 1);
        pc.type("\r");
        if (c.item == 4) pc.type("x");  // the key that closes the credits page
        EXPECT_TRUE(run_utility().script_ended) << c.what;
        EXPECT_TRUE(highlighted(c.item)) << c.what << "\n" << screen();
        EXPECT_EQ(text_at(23, 2, 11), "MESSAGES >>") << c.what;
    }
    // Counted over both cases: the shell accounts for the single start, and the credits add none.
    ASSERT_EQ(pc.program_starts.size(), 1u);
    EXPECT_EQ(pc.program_starts[0].file, pc.file("fake-shell"));
}

TEST_F(UtilityMenuTest, ChangeColorsClearsTheMessagesLineFirst) {
    put_text(23, 14, 7, "an older notice");
    pc.extended(72);  // Up wraps to "Change Colors"
    pc.type("\r");
    EXPECT_TRUE(run_utility().script_ended);
    EXPECT_TRUE(screen_contains("Menu Colors")) << screen();
    EXPECT_FALSE(screen_contains("an older notice"));
}

// Both ways out must return from the menu, not just stop for lack of keys. The notice and its
// label are put back for each case, since the first case has already cleared the notice.
TEST_F(UtilityMenuTest, LeavingClearsTheWorkAreaAndTheMessagesLine) {
    struct Case {
        const char* what;
        int downs;
        int key;
    } cases[] = {{"Escape", 0, 27}, {"Return to Main Menu", 6, 13}};
    for (const Case& c : cases) {
        put_text(23, 14, 7, "an older notice");
        put_text(23, 2, 7, "MESSAGES >>");
        down(c.downs);
        pc.key(c.key);
        EXPECT_TRUE(run_utility().returned) << c.what;
        for (int r = 3; r <= 21; ++r) EXPECT_EQ(text_at(r, 1, 78), std::string(78, ' ')) << c.what << r;
        // Clearing covers columns 14 to 78, so the "MESSAGES >>" label in columns 2 to 12 has to
        // survive it.
        EXPECT_EQ(text_at(23, 14, 65), std::string(65, ' ')) << c.what;
        EXPECT_EQ(text_at(23, 2, 11), "MESSAGES >>") << c.what;
    }
}

}  // namespace
