/*
 * Scripts keys and clicks for the register save menu, the number prompt behind it, the repeat
 * question and the divide-by-zero box, then compares screen cells, colours and registers. Input
 * has to be queued on pc before offer or run is called, because the call reads it until the
 * dialogue returns or waits with nothing left. Which of the two happened matters: returned means
 * the dialogue was left, script_ended that it was still waiting, with its last screen there to be
 * read.
 */
#include <cmath>

#include "registers/panel.h"
#include "registers/register_dialogues.h"
#include "solver/save_dialogue.h"
#include "support/scripted_test.h"
#include "winkit/input.h"
#include "winkit/screen.h"

namespace {

class SaveDialogueTest : public ScriptedTest {
protected:
    SaveDialogueTest() { section_title(1, "> TEST SECTION <"); }
    // The -99 survives when the script runs out, because the exception that ends the run skips the
    // assignment; a dialogue that gave no answer cannot pass for one that gave 0 or 1.
    RunEnd offer(double value, int& result) {
        result = -99;
        return run([&] { result = offer_register_save(value); });
    }
};

TEST_F(SaveDialogueTest, MenuAtRowNineteenWithItsThreeItems) {
    int result = 0;
    // With no key queued the run stops at the menu's first wait, which leaves the box on the
    // screen to be read.
    offer(1.0, result);
    EXPECT_EQ(text_at(19, 10, 1), "╔");
    EXPECT_NE(row(19).find("Select Option"), std::string::npos);
    EXPECT_EQ(text_at(20, 12, 50), "      eXit       Save to register    New values   ");
    EXPECT_EQ(attr_at(20, 12), colours().selected_text);
}

TEST_F(SaveDialogueTest, ExitAndNewValuesByKeyEnterAndMouse) {
    struct Case {
        const char* keys;
        int result;
    } cases[] = {{"X", 1}, {"x", 1}, {"\r", 1}, {"N", 0}, {"n", 0}, {"\x1bX", 1}, {"q7N", 0}};
    for (const Case& c : cases) {
        put_text(23, 14, 7, "old message");
        pc.type(c.keys);
        int result = 0;
        EXPECT_TRUE(offer(2.0, result).returned) << c.keys;
        EXPECT_EQ(result, c.result) << c.keys;
        EXPECT_EQ(text_at(23, 14, 11), std::string(11, ' ')) << c.keys;
        EXPECT_EQ(text_at(20, 12, 4), "    ") << c.keys;  // the screen under the menu is back
    }
    pc.extended(59);  // F1 shows the menu again
    pc.key('n');
    int result = 0;
    EXPECT_TRUE(offer(2.0, result).returned);
    EXPECT_EQ(result, 0);

    pc.mouse.installed = true;
    detect_mouse();
    // Column 50 is 38 cells into the text that starts at column 12, on the e of New.
    pc.click(20, 50);  // "   New values   "
    EXPECT_TRUE(offer(2.0, result).returned);
    EXPECT_EQ(result, 0);
}

TEST_F(SaveDialogueTest, SavingStoresRedrawsThePanelAndOffersTheMenuAgain) {
    // S picks the save item, 4 and Enter the register; the menu then waits again with nothing
    // left, so this run has to end by script_ended and not by returning.
    pc.type("S4\r");
    int result = 0;
    EXPECT_TRUE(offer(-19.6, result).script_ended);
    EXPECT_EQ(registers()[4], -19.6);
    EXPECT_EQ(text_at(23, 14, 29), "Number stored in register #4 ");
    EXPECT_EQ(attr_at(23, 14), colours().menu_text);
    EXPECT_EQ(text_at(2, 10, 16), "#4 = -1.960e+001");
    EXPECT_EQ(text_at(4, 31, 16), "> TEST SECTION <");
    EXPECT_NE(row(19).find("Select Option"), std::string::npos);

    pc.type("s1\rS2\rX");
    EXPECT_TRUE(offer(7.5, result).returned);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(registers()[1], 7.5);
    EXPECT_EQ(registers()[2], 7.5);
}

TEST_F(SaveDialogueTest, RegisterNumbersOutsideOneToNineStoreNothing) {
    for (const char* keys : {"S12\r", "S0\r", "S\r", "S-1\r"}) {
        reset_program();
        pc.type(keys);
        int result = 0;
        offer(5.0, result);
        EXPECT_EQ(text_at(23, 14, 39), "Register number out of range (1-9 only)") << keys;
        for (int k = 1; k <= 9; ++k) EXPECT_EQ(registers()[k], 0.0) << keys;
    }
    // Without Enter the run stops inside the number field. The prompt's 26 cells start at column
    // 14, which puts the typed 4 at column 40.
    pc.type("S4");
    int result = 0;
    offer(5.0, result);
    EXPECT_EQ(text_at(23, 14, 28), "Register Number for save :4 ");  // the field stands at column 40
}

// A register holds only what the register file can give back: an
// out-of-range result is refused before a register number is asked for.
TEST_F(SaveDialogueTest, AResultThatIsNoFiniteNumberIsNotStored) {
    for (const double value : {HUGE_VAL, -HUGE_VAL, std::nan("")}) {
        reset_program();
        pc.type("S");
        int result = 0;
        EXPECT_TRUE(offer(value, result).script_ended) << value;
        EXPECT_EQ(text_at(23, 14, 33), "Number out of range - not stored ") << value;
        EXPECT_EQ(attr_at(23, 14), colours().error_message);
        EXPECT_NE(row(19).find("Select Option"), std::string::npos) << "the menu is offered again";
        for (int k = 1; k <= 9; ++k) EXPECT_EQ(registers()[k], 0.0) << value;

        // On a wiped screen the message can only come from the direct call, and returning with an
        // empty script shows that no key was waited for.
        clear_screen();
        EXPECT_TRUE(run([&] { save_to_register(value); }).returned) << "no register number is asked for";
        EXPECT_EQ(text_at(23, 14, 33), "Number out of range - not stored ") << value;
    }
}

TEST_F(SaveDialogueTest, AskAnotherOnlyYesRepeats) {
    struct Case {
        int first, second;  // second is 0 for none
        int result;
    } cases[] = {{'y', 0, 1}, {'Y', 0, 1}, {'n', 0, 0}, {13, 0, 0}, {27, 0, 0}, {0, 72, 0}};
    for (const Case& c : cases) {
        // A first code of 0 marks a key that arrives as two codes; the question has to read both,
        // or kbhit still finds the second.
        if (c.first == 0) pc.extended(c.second);
        else pc.key(c.first);
        int result = -1;
        run([&] {
            put_text(23, 13, 7, "x");
            result = ask_another(colours().menu_box);
        });
        EXPECT_EQ(result, c.result) << c.first;
        EXPECT_FALSE(kbhit()) << "second code left behind";
        EXPECT_EQ(row(23), std::string(80, ' '));
    }
    run([] { ask_another(48); });
    EXPECT_EQ(text_at(23, 14, 63), "Press 'y' to do another calc or (n) to return to previous menu.");
    EXPECT_EQ(attr_at(23, 14), 48);
    EXPECT_FALSE(pc.video.cursor_visible);
}

TEST_F(SaveDialogueTest, DivideByZeroBoxWaitsAndRestores) {
    put_text(2, 17, 7, std::string(50, '.'));
    run([] { report_divide_by_zero(); });
    EXPECT_EQ(text_at(2, 19, 42), "Divide by Zero error - Calculation aborted");
    EXPECT_EQ(attr_at(2, 19), colours().error_message);
    EXPECT_EQ(attr_at(1, 17), colours().menu_text);
    // The run above was cut off with the box still up, so the dots are laid afresh before the run
    // that closes it.
    clear_screen();
    put_text(2, 17, 7, std::string(50, '.'));
    pc.key(' ');
    EXPECT_TRUE(run([] { report_divide_by_zero(); }).returned);
    EXPECT_EQ(text_at(2, 17, 50), std::string(50, '.'));
}

}  // namespace
