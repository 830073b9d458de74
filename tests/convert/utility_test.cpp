/*
 * Drives whole visits to the conversion utility: the drawn screen, entry and results, the
 * registers, and the ways out. Keys are queued first, run_utility() plays them, and the screen and
 * registers are checked afterwards. A run ends in one of two ways that the tests tell apart:
 * script_ended means the utility was still waiting for a key, returned means it was left. Each run
 * is a new visit with the bar on item 1, so steps that depend on each other within one visit must
 * be queued in a single script, where choose_from() moves a bar that already stands elsewhere.
 */
#include <string>

#include "conversion_fixture.h"
#include "winkit/screen.h"

namespace {

class UtilityTest : public ConversionTest {};

TEST_F(UtilityTest, TheScreenHasItsFrameMenuAndRegisterBox) {
    // With nothing queued the utility draws its screen and stops at the first key it waits for.
    ASSERT_TRUE(run_utility().script_ended);
    const int box = colours().menu_box;
    EXPECT_EQ(text_at(0, 25, 32), "█ π  CONVERSION UTILITY III  π █");
    EXPECT_EQ(attr_at(0, 26), box);
    EXPECT_EQ(text_at(24, 32, 18), "█ Solvarium (tm) █");
    EXPECT_EQ(attr_at(24, 33), colours().menu_text);
    EXPECT_EQ(text_at(12, 0, 1), "█");
    EXPECT_EQ(text_at(12, 79, 1), "█");
    EXPECT_EQ(attr_at(12, 0), box);
    // The menu: 16 rows of three columns, the box from row 1 to 18, columns 1 to 52.
    EXPECT_EQ(text_at(1, 1, 1), "╔");
    EXPECT_EQ(text_at(18, 52, 1), "╝");
    EXPECT_NE(row(1).find("► = SELECT = ◄"), std::string::npos);
    // A sample from the three columns and the last rows. Item 47, for example, belongs at row 2 +
    // 46 / 3 = 17 and column 3 + (46 % 3) * 16 = 19, just above the bottom edge of the box on row
    // 18.
    struct Placed {
        int item;
        const char* label;
    } placed[] = {{1, "Velocity mi/hr"}, {2, "Length miles"}, {3, "Area sq meter"}, {24, "Kg     - Slug"},
                  {39, "Energy - hp·h"}, {42, "Energy - kW∙h"}, {45, "SAVE TO REG"}, {46, "SV Calculator"},
                  {47, "Goto Main Menu"}};
    for (const Placed& p : placed)
        EXPECT_EQ(text_at(item_row(p.item), item_col(p.item), text_width(p.label)), p.label) << p.item;
    // Eleven cells lie before the dot in both labels; the raw codes tell the middle dot of hp·h
    // from the bullet of kW∙h.
    EXPECT_EQ(pc.video.at(item_row(39), item_col(39) + 11).ch, 0xFA);
    EXPECT_EQ(pc.video.at(item_row(42), item_col(42) + 11).ch, 0xF9);
    EXPECT_EQ(attr_at(item_row(1), item_col(1)), colours().selected_text);
    EXPECT_NE(row(1).find("REGISTERS"), std::string::npos);
}

TEST_F(UtilityTest, SeventyTwoKilometresPerHourIsTwentyMetresPerSecond) {
    choose(10);
    pc.type("72\r");
    ASSERT_TRUE(run_utility().script_ended);
    EXPECT_EQ(result_line(15), " 20.000 m/s");
    EXPECT_EQ(text_at(21, 5, 27), "▀ Convert Kilometers/Hour ▀") << "the entry stays while results show";
    EXPECT_EQ(text_at(22, 5, 16), "Enter Km/Hr : 72");
    EXPECT_EQ(attr_at(item_row(10), item_col(10)), colours().selected_text) << "the bar comes back on the item used";
}

// A line may reach column 78, the last inside the frame; the next
// conversion's lines stand alone.
TEST_F(UtilityTest, ALineEndingInTheLastColumnLeavesNothingBehind) {
    program().decimal_digits = 1;  // six decimals in fixed form
    choose(7);                     // m/s
    pc.type("1e9\r");
    ASSERT_TRUE(run_utility().script_ended);
    // The rest proves something only if this line really fills its room: one blank, 17 cells of
    // number and six of unit make 24, ending at column 78.
    ASSERT_EQ(text_at(13, 55, 24), " 3600000000.000000 km/hr");
    // The speed conversion is typed again because the run above is over; for its lines to be
    // cleared by the next conversion, both must happen in one visit.
    choose(7);
    pc.type("1e9\r");
    choose_from(7, 37);  // Btu, in the same visit
    pc.type("1\r");
    ASSERT_TRUE(run_utility().script_ended);
    EXPECT_EQ(text_at(13, 55, 24), padded("1.000e+000 Btu", 24));
    for (int r = 13; r <= 20; ++r) EXPECT_EQ(text_at(r, 78, 1), " ") << r;
    // Speed fills rows 13 to 21 with nine lines and energy stops at row 20 after eight, so only
    // clearing, not overwriting, can empty row 21.
    EXPECT_EQ(text_at(21, 55, 24), std::string(24, ' ')) << "the ninth speed line is gone";
}

TEST_F(UtilityTest, ZeroOrNothingTypedTakesAPickedRegister) {
    registers()[4] = 12.5;
    // A typed zero and an empty field must behave alike. The first run of each pair stops while
    // the pick is open, to look at the hint; the second goes on and picks register 4.
    for (const char* typed : {"0\r", "\r"}) {
        choose(7);
        pc.type(typed);
        ASSERT_TRUE(run_utility().script_ended);
        EXPECT_EQ(text_at(23, 56, 18), "Zero Gets Register") << typed;
        EXPECT_EQ(attr_at(23, 56), colours().selected_text);
        EXPECT_TRUE(screen_contains("Pick"));

        choose(7);
        pc.type(typed);
        pc.type("4");
        ASSERT_TRUE(run_utility().script_ended);
        // The register's number starts right after the colon, one cell left of where typing
        // starts, and the blank at the end shows that the typed zero is gone.
        EXPECT_EQ(text_at(22, 5, 30), "Enter meters/sec   :1.25e+001 ") << "over the typed zero";
        EXPECT_EQ(result_line(15), " 12.500 m/s");
        EXPECT_EQ(result_line(23), "") << "the hint is gone";
        EXPECT_FALSE(screen_contains("Pick"));
    }
}

TEST_F(UtilityTest, ARegisterReplacesTheWholeOfALongTypedZero) {
    registers()[4] = 12.5;
    choose(7);
    // Twelve typed characters start one cell after the colon and reach four cells beyond the nine
    // of 1.25e+001, so writing the number alone would leave four zeros behind it.
    pc.type("0.0000000000\r4");
    ASSERT_TRUE(run_utility().script_ended);
    EXPECT_EQ(text_at(22, 5, 40), padded("Enter meters/sec   :1.25e+001", 40)) << "no typed zeros trail the number";
}

TEST_F(UtilityTest, ARegisterHoldingZeroConvertsZeroWithoutASecondPick) {
    // Register 2 was never set and holds zero. A zero that came from a register must not count as
    // a zero entry again, or the pick would open without end.
    choose(37);
    pc.type("0\r2");
    ASSERT_TRUE(run_utility().script_ended);
    EXPECT_FALSE(screen_contains("Pick"));
    EXPECT_EQ(result_line(13), "0.000e+000 Btu");
    EXPECT_EQ(text_at(22, 5, 21), "Enter Btu :0.00e+000 ");
}

TEST_F(UtilityTest, EscapeAtThePickConvertsZero) {
    // A value other than zero in register 1 makes it visible if Escape took a register after all:
    // the result would be 3.000 Btu.
    registers()[1] = 3.0;
    choose(37);
    pc.type("0\r\x1b");
    ASSERT_TRUE(run_utility().script_ended);
    EXPECT_EQ(result_line(13), "0.000e+000 Btu");
    EXPECT_EQ(text_at(22, 5, 14), "Enter Btu : 0 ");
}

TEST_F(UtilityTest, FunctionKeyOneInTheFieldIsEnter) {
    choose(10);
    pc.type("72");
    pc.extended(59);
    ASSERT_TRUE(run_utility().script_ended);
    EXPECT_EQ(result_line(15), " 20.000 m/s");
}

TEST_F(UtilityTest, EscapeAtThePromptClearsTheInputAndShowsNothing) {
    choose(10);
    pc.type("72\r");
    // The second entry is in the same visit, so the results of the first are on screen when Escape
    // comes and must go along with the heading, prompt and digits.
    choose_from(10, 37);
    pc.type("5\x1b");
    ASSERT_TRUE(run_utility().script_ended);
    for (int r = 13; r <= 21; ++r) EXPECT_EQ(result_line(r), "") << r << "\n" << screen();
    for (int r = 21; r <= 23; ++r) EXPECT_EQ(text_at(r, 5, 46), std::string(46, ' ')) << r << "\n" << screen();
}

TEST_F(UtilityTest, SaveToRegisterKeepsTheResultsAndStoresTheTypedNumber) {
    choose(10);
    pc.type("72\r");
    choose_from(10, 45);
    // Enter ends the number and the single key 3 picks the register; no second Enter follows.
    pc.type("12.5\r3");
    ASSERT_TRUE(run_utility().script_ended);
    EXPECT_EQ(registers()[3], 12.5);
    EXPECT_EQ(result_line(15), " 20.000 m/s") << "the results stay for SAVE TO REG";
    EXPECT_NE(row(4).find("1.250e+001"), std::string::npos) << "the register box shows it\n" << screen();
    EXPECT_EQ(text_at(23, 50, 29), std::string(29, ' '));
}

TEST_F(UtilityTest, EscapeInSaveToRegisterChangesNothing) {
    registers()[3] = 7.0;
    // Escape is tried at both stages: first inside the number field, then at the pick after a
    // completed number. Register 3 holds 7.0 beforehand, so an overwrite with zero would show as
    // well.
    choose(45);
    pc.type("12.5\x1b");
    choose_from(45, 45);
    pc.type("9\r\x1b");
    ASSERT_TRUE(run_utility().script_ended);
    EXPECT_EQ(registers()[3], 7.0);
    EXPECT_EQ(registers()[9], 0.0);
    for (int k = 1; k <= 9; ++k) {
        if (k != 3) {
            EXPECT_EQ(registers()[k], 0.0) << k;
        }
    }
}

TEST_F(UtilityTest, SaveToRegisterRefusesANumberBeyondADouble) {
    registers()[4] = 7.0;
    choose(45);
    // The refusal comes before the pick is offered, so no register can be chosen for a number that
    // does not fit a double.
    pc.type("1e999\r");
    ASSERT_TRUE(run_utility().script_ended);
    EXPECT_EQ(registers()[4], 7.0);
    EXPECT_FALSE(screen_contains("Pick"));
    EXPECT_EQ(text_at(23, 14, 32), "Number out of range - not stored");
    EXPECT_EQ(attr_at(23, 14), colours().error_message);

    choose(45);
    pc.type("2");
    ASSERT_TRUE(run_utility().script_ended);
    EXPECT_EQ(text_at(23, 14, 32), std::string(32, ' ')) << "the refusal goes with the next entry";
}

TEST_F(UtilityTest, SaveToRegisterStartsOnAnEmptyField) {
    choose(45);
    // Escape leaves the digits visible, and the next entry opens on the same row; a field that
    // read its old cells would start with 123456.
    pc.type("123456\x1b");  // left standing on the row
    choose_from(45, 45);
    pc.type("7");
    ASSERT_TRUE(run_utility().script_ended);
    EXPECT_EQ(text_at(23, 50, 28), padded("Enter number : 7", 28)) << "the old digits are not part of the new number";
}

TEST_F(UtilityTest, EscapeFunctionKeyOneAndTheLastItemLeave) {
    // Escape, function key one and the last menu item must leave in the same way: the utility
    // returns and the inside of the screen is blank with attribute 0.
    for (int how = 0; how < 3; ++how) {
        if (how == 0) pc.key(27);
        if (how == 1) pc.extended(59);
        if (how == 2) choose(47);
        const RunEnd end = run_utility();
        EXPECT_TRUE(end.returned) << how;
        EXPECT_EQ(text_at(10, 1, 78), std::string(78, ' ')) << how;
        EXPECT_EQ(attr_at(10, 1), 0);
    }
}

TEST_F(UtilityTest, SelectionIsRememberedWithinAVisitOnly) {
    // The first visit ends with item 10 selected, and the empty second run shows the bar on item 1
    // again. The third run escapes from the prompt only, so it is still the same visit and the bar
    // stays on item 10.
    choose(10);
    pc.key(27);  // Escape at the prompt
    pc.key(27);  // and in the menu
    ASSERT_TRUE(run_utility().returned);
    ASSERT_TRUE(run_utility().script_ended);
    EXPECT_EQ(attr_at(item_row(1), item_col(1)), colours().selected_text);
    EXPECT_EQ(attr_at(item_row(10), item_col(10)), colours().menu_text);

    choose(10);
    pc.key(27);
    ASSERT_TRUE(run_utility().script_ended);
    EXPECT_EQ(attr_at(item_row(10), item_col(10)), colours().selected_text);
}

TEST_F(UtilityTest, TheCalculatorComesBackToTheWholeUtilityScreen) {
    // The bar is moved but Enter is not pressed, which gives a clean reference picture with item
    // 46 selected.
    point_at(46);
    ASSERT_TRUE(run_utility().script_ended);
    const auto fresh = cells();  // a first visit with the bar on the item

    // Results are put on screen before the calculator is opened, so the comparison at the end also
    // shows that they do not come back with the menu.
    choose(10);
    pc.type("72\r");
    choose_from(10, 46);
    pc.key(27);  // leave the calculator
    ASSERT_TRUE(run_utility().script_ended);
    EXPECT_NE(row(0).find("CONVERSION UTILITY III"), std::string::npos) << screen();
    EXPECT_NE(row(24).find("Solvarium (tm)"), std::string::npos);
    EXPECT_NE(row(1).find("REGISTERS"), std::string::npos);
    EXPECT_EQ(text_at(item_row(46), item_col(46), 13), "SV Calculator");
    EXPECT_EQ(attr_at(item_row(46), item_col(46)), colours().selected_text);
    EXPECT_TRUE(cells() == fresh) << "every cell as on a first visit\n" << screen();
}

}  // namespace
