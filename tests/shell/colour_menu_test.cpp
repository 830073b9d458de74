/*
 * Plays scripted keys through change_colours and checks the screen, the shared colour table and
 * the exact bytes of zelpro.cfg. A test first queues its keys and then calls change, which runs
 * the menu until it returns or the keys run out. Tests that look at an open menu leave out the
 * closing Escape on purpose, so that the run stops with the menu still drawn. The highlighted item
 * or entry is recognised by its attribute, which equals the selected text colour in force at that
 * moment.
 */
#include <filesystem>
#include <vector>

#include "platform/files.h"
#include "shell/colour_menu.h"
#include "support/scripted_test.h"
#include "winkit/config.h"
#include "winkit/input.h"

namespace {

// The order is monitor flag, menu text, selected text, menu box, error message, alert, section
// title. The space before the newline is part of the expected bytes.
constexpr const char* kDefaultsLine = "1 14 48 3 12 132 10 \n";

class ColourMenuTest : public ScriptedTest {
protected:
    ColourMenuTest() { colours() = colour_defaults(); }

    // The fallback text makes a missing file show up as a plain mismatch in the comparison.
    std::string file_bytes() const { return platform::read_file(pc.file("zelpro.cfg")).value_or("<no file>"); }
    std::string notice() const { return text_at(23, 14, 50); }

    // "Menu Colors": item k on row 6 + k; "Select Color": entry k in three columns.
    int menu_item_attr(int item) const { return attr_at(6 + item, 30); }
    // Entries run across, three to a row, 14 columns apart: entry 5 is on row 7 + 4 / 3 = 8,
    // column 18 + 1 * 14 = 32.
    int colour_entry_attr(int entry) const { return attr_at(7 + (entry - 1) / 3, 18 + (entry - 1) % 3 * 14); }

    void arrows(const std::vector<int>& codes) {
        for (int c : codes) pc.extended(c);
    }

    RunEnd change(int monitor_flag = 1) {
        return run([=] { change_colours(monitor_flag); });
    }
};

TEST_F(ColourMenuTest, LeavingAtOnceChangesNothing) {
    pc.key(key::escape);
    EXPECT_TRUE(change().returned);
    EXPECT_EQ(notice(), "Colors unchanged." + std::string(33, ' '));
    EXPECT_EQ(attr_at(23, 14), 14);
    EXPECT_FALSE(std::filesystem::exists(pc.file("zelpro.cfg")));

    // Up from the first item wraps round to the last.
    pc.extended(key::up);  // "Return to main menu"
    pc.key(key::enter);
    EXPECT_TRUE(change().returned);
    EXPECT_EQ(notice(), "Colors unchanged." + std::string(33, ' '));
}

TEST_F(ColourMenuTest, EachItemSetsItsColourFromTheListAndTheFileIsRewritten) {
    const int up = key::up, down = key::down, right = key::right;
    struct Case {
        std::vector<int> to_item;
        std::vector<int> to_entry;
        bool pauses;  // the section titles screen waits for a key
        const char* file;
    } cases[] = {
        {{}, {}, false, "1 1 48 3 12 132 10 \n"},                          // menu text: Blue
        {{down}, {up, right, right}, false, "1 14 112 3 12 132 10 \n"},    // selected: Rev White
        {{down, down}, {down, down, right}, false, "1 14 48 11 12 132 10 \n"},  // menu box: Bright Cyan
        {{up, up, up}, {down, down, down, down, right}, false, "1 14 48 3 15 132 10 \n"},  // error: Bright White
        {{up, up}, {right}, true, "1 14 48 3 12 132 2 \n"},                // section titles: Green
    };
    for (const auto& c : cases) {
        // The fixture's constructor runs once for the whole test, so each case has to restore the
        // defaults itself; otherwise the expected lines would pile up earlier picks.
        colours() = colour_defaults();
        arrows(c.to_item);
        pc.key(key::enter);
        arrows(c.to_entry);
        pc.key(key::enter);
        if (c.pauses) pc.key(' ');
        pc.key(key::escape);
        EXPECT_TRUE(change().returned) << c.file;
        EXPECT_EQ(file_bytes(), c.file);
        EXPECT_EQ(notice(), "Zelpro.cfg updated." + std::string(31, ' '));
        // The notice is drawn with the table as just changed, so for the menu box case this is the
        // new colour.
        EXPECT_EQ(attr_at(23, 14), colours().menu_box);
        EXPECT_EQ(colours().alert, 132) << "the alert colour is not offered";
    }
}

TEST_F(ColourMenuTest, ChangesShowAtOnceInTheRedrawnFrameAndMenu) {
    pc.key(key::enter);
    pc.key(key::enter);  // menu text: Blue
    change();
    EXPECT_EQ(text_at(1, 13, 13), "≡ SOLVARIUM ≡");
    EXPECT_EQ(attr_at(1, 13), 1);
    EXPECT_EQ(attr_at(0, 1), 1);
    EXPECT_EQ(text_at(8, 30, 19), "Selected text color");
    EXPECT_EQ(menu_item_attr(2), 1);
    EXPECT_EQ(menu_item_attr(1), 48) << "the menu reopens on the item chosen";
}

TEST_F(ColourMenuTest, EscapeOrF1InTheListKeepsTheColourButCountsAsAChange) {
    for (int leave : {0, key::f1}) {
        // Removing the file each round proves that this round wrote it, since the expected bytes
        // are the same both times.
        std::filesystem::remove(pc.file("zelpro.cfg"));
        pc.key(key::enter);
        if (leave == 0) pc.key(key::escape);
        else pc.extended(leave);
        pc.key(key::escape);
        EXPECT_TRUE(change().returned);
        EXPECT_EQ(file_bytes(), kDefaultsLine);
        EXPECT_EQ(notice(), "Zelpro.cfg updated." + std::string(31, ' '));
    }
}

TEST_F(ColourMenuTest, F1InMenuColorsRedrawsOnTheFirstItemAndCountsAsAChange) {
    // F1 is pressed with item 3 highlighted, so the highlight on item 1 afterwards shows that the
    // menu started afresh.
    arrows({key::down, key::down, key::f1});
    change();
    EXPECT_EQ(menu_item_attr(1), 48);
    EXPECT_EQ(menu_item_attr(3), 14);
    EXPECT_EQ(text_at(1, 13, 13), "≡ SOLVARIUM ≡");

    arrows({key::f1});
    pc.key(key::escape);
    EXPECT_TRUE(change().returned);
    EXPECT_EQ(file_bytes(), kDefaultsLine);
}

TEST_F(ColourMenuTest, SectionTitlesPauseOnATopicScreenInTheNewColour) {
    arrows({key::up, key::up});
    pc.key(key::enter);
    arrows({key::down, key::down});
    pc.key(key::enter);  // entry 7, White
    const RunEnd end = change();
    EXPECT_TRUE(end.script_ended);
    EXPECT_EQ(colours().section_title, 7);
    EXPECT_EQ(text_at(23, 14, 53), "Pausing for display of section titles - Press any key");
    EXPECT_EQ(attr_at(23, 14), 12);
    // The title has 22 cells, which puts it at 39 - 22 / 2 = 28.
    EXPECT_EQ(text_at(4, 28, 22), "> COLOR MODIFICATION <");
    EXPECT_EQ(attr_at(4, 28), 7);
    EXPECT_EQ(program().section_title, "> COLOR MODIFICATION <");
    EXPECT_TRUE(screen_contains("┤ SOLVA   ├"));
}

TEST_F(ColourMenuTest, AfterARevEntryTheNextListStartsOnEntryOne) {
    arrows({key::down});
    pc.key(key::enter);
    arrows({key::up, key::right});  // entry 20, Rev Yellow
    pc.key(key::enter);
    // The menu reopens on item 2, so one up reaches the menu text. Entry 20 does not exist in its
    // list of 14, hence the start on entry 1.
    arrows({key::up});
    pc.key(key::enter);  // menu text: its list has 14 entries
    change();
    EXPECT_EQ(colours().selected_text, 96);
    EXPECT_EQ(colour_entry_attr(1), 96);
    EXPECT_EQ(text_at(11, 18, 13), "Bright Yellow");
    EXPECT_EQ(text_at(11, 32, 12), "Bright White");
    EXPECT_EQ(text_at(12, 16, 1), "╚") << "five rows: no Rev entries";
}

TEST_F(ColourMenuTest, ThePreviousPickIsHighlightedWhenItFits) {
    pc.key(key::enter);
    arrows({key::down, key::right});  // entry 5, Violet
    pc.key(key::enter);
    arrows({key::down});
    pc.key(key::enter);  // selected text: starts on entry 5
    // The script ends inside the second list, which leaves its highlight on screen to be read.
    change();
    EXPECT_EQ(colour_entry_attr(5), colours().selected_text);
    EXPECT_EQ(colours().menu_text, 5);
}

TEST_F(ColourMenuTest, AFileThatCannotBeWrittenKeepsTheNewColoursForThisRun) {
    // A directory of that name makes opening the file for writing fail whatever rights the user
    // running the tests has.
    std::filesystem::create_directory(pc.file("zelpro.cfg"));
    pc.key(key::enter);
    pc.key(key::enter);
    pc.key(key::escape);
    const RunEnd end = change();
    EXPECT_TRUE(end.script_ended) << "the error waits for a key";
    EXPECT_EQ(text_at(23, 14, 48), "Error opening Zelpro.cfg - no modification made.");
    EXPECT_EQ(attr_at(23, 14), colours().section_title);
    EXPECT_EQ(colours().menu_text, 1);
    EXPECT_TRUE(std::filesystem::is_directory(pc.file("zelpro.cfg")));
}

TEST_F(ColourMenuTest, TheFileGetsTheMonitorFlagGiven) {
    // Leaving the list with Escape keeps the colour yet still causes a write, so the flag is the
    // one field that differs from the defaults.
    pc.key(key::enter);
    pc.key(key::escape);
    pc.key(key::escape);
    change(0);
    EXPECT_EQ(file_bytes(), "0 14 48 3 12 132 10 \n");
}

}  // namespace
