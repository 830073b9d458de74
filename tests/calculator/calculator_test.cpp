// The SV Calculator driven by keys, read back from the screen.
#include <cmath>
#include <string>
#include <vector>

#include "calculator/calculator.h"
#include "support/scripted_test.h"
#include "winkit/input.h"

namespace {

// Script steps: a positive number is an ordinary key code, a negative one an
// extended key's second code (-59 is F1); strings are typed as they stand.
constexpr int F1 = -59, F2 = -60, F3 = -61, F4 = -62, F5 = -63, F6 = -64, F7 = -65, F8 = -66, F9 = -67;
// A Ctrl letter arrives as its place in the alphabet, E as 5 and R as 18, so it is an ordinary
// key; the Alt letters are extended keys and therefore negative.
constexpr int kAltE = -18, kAltS = -31, kAltC = -46, kCtrlE = 5, kCtrlR = 18, kEsc = 27;

// A test queues keys, then calls calculate(), which runs the calculator until it returns or the
// script runs dry. The screen is then read as it stood while waiting for a key. Stack, registers
// and display mode carry over to the next calculate() in the same test, until reset_program().
class Calculator : public ScriptedTest {
protected:
    // Queues the codes in order behind whatever was typed before; nothing runs until calculate().
    // The sign chooses the kind of key, so -59 is sent as extended code 59.
    void keys(const std::vector<int>& codes) {
        for (int c : codes) {
            if (c < 0) pc.extended(-c);
            else pc.key(c);
        }
    }
    RunEnd calculate() { return run([] { run_calculator(); }); }

    // Levels count from 1, with X as level 1, while the array counts from 0.
    double level(int k) const { return program().calculator.level[static_cast<std::size_t>(k - 1)]; }
    // The stack is drawn upwards: X is on row 19 and level 5 on row 15.
    std::string stack_line(int k) const { return text_at(20 - k, 56, 20); }  // level k's row
    // Reads the full 40 cells, so that the tail of a longer earlier notice would make a comparison
    // with padded text fail.
    std::string notice() const { return text_at(23, 14, 40); }
    // Register k is on row 3 + k, rows 4 to 12. The 15 cells just hold the longest form,
    // "-9999999.000000".
    std::string register_line(int k) const { return text_at(3 + k, 61, 15); }
};


// With no keys queued, the run stops at the first wait for input, which leaves the opening screen
// to be read.
TEST_F(Calculator, ScreenLayout) {
    // Set before the run, so the register box must pick it up on its first drawing, as row 5
    // checks below.
    registers()[2] = 1.5;
    ASSERT_TRUE(calculate().script_ended);
    const ColourScheme& c = colours();
    EXPECT_EQ(text_at(1, 4, 8), "Ver 1.01");
    EXPECT_EQ(attr_at(1, 4), 116);
    EXPECT_EQ(text_at(1, 70, 8), "Ver 1.02");
    EXPECT_EQ(text_at(1, 34, 13), "SV CALCULATOR");
    EXPECT_EQ(attr_at(1, 34), 112);
    EXPECT_EQ(text_at(22, 56, 14), "Solvarium (tm)");
    // Samples the outer frame at two corners and along its sides rather than walking it cell by
    // cell.
    for (const auto& [r, col] : {std::pair{1, 1}, std::pair{1, 79}, std::pair{24, 40}, std::pair{22, 1}, std::pair{2, 79}}) {
        EXPECT_EQ(text_at(r, col, 1), "█") << r << "," << col;
        EXPECT_EQ(attr_at(r, col), c.menu_text);
    }
    // The label starts at column 2 and its ">" falls on column 13, so the notice itself begins at
    // 14, where notice() reads.
    EXPECT_EQ(text_at(23, 2, 16), "Last Oper  >None");
    EXPECT_EQ(attr_at(23, 2), c.section_title);
    EXPECT_EQ(attr_at(23, 14), c.menu_box);
    EXPECT_EQ(text_at(3, 2, 25), "╒══════ * Command List * ");
    EXPECT_EQ(attr_at(3, 9), 15);
    EXPECT_EQ(text_at(21, 2, 1), "╘");
    EXPECT_EQ(text_at(21, 50, 1), "╛");
    // The command list, whole rows where they hold several entries.
    EXPECT_EQ(text_at(4, 2, 48), "│ Alt E  = 1 x 10^3       F1 = X²     F2 = √x   ");
    EXPECT_EQ(text_at(7, 2, 48), "│ Get stack from reg      F7 = x^3    Pie       ");
    EXPECT_EQ(text_at(12, 4, 44), "Rotate stack up                  ESC to exit");
    EXPECT_EQ(text_at(14, 4, 36), "L = Speed of light (1986 best value)");
    EXPECT_EQ(text_at(18, 4, 40), "*   Multiply       -   Subtract     Info");
    EXPECT_EQ(text_at(20, 4, 38), "Toggle Standard/Scientific/Eng Display");
    struct Ink {
        int row, col, attr;
    };
    // Spot checks where the ink changes: in "Alt Save" the key part "Alt S" ends at column 8 in
    // the menu text colour, and "ave" goes on from column 9 in the menu box colour.
    for (const Ink& i : {Ink{4, 4, c.menu_text}, Ink{4, 10, c.menu_box}, Ink{6, 8, c.menu_text},
                         Ink{6, 9, c.menu_box}, Ink{12, 37, c.menu_text}, Ink{17, 4, c.menu_box},
                         Ink{17, 8, c.error_message}, Ink{17, 27, c.error_message}, Ink{18, 40, c.menu_text},
                         Ink{18, 41, c.menu_box}, Ink{20, 4, c.menu_box}, Ink{20, 5, c.error_message}})
        EXPECT_EQ(attr_at(i.row, i.col), i.attr) << i.row << "," << i.col;
    // The register box and the working stack.
    EXPECT_EQ(text_at(3, 52, 27), "█████████REGISTERS█████████");
    EXPECT_EQ(attr_at(3, 61), 112);
    EXPECT_EQ(text_at(5, 52, 27), "█ #2 =   1.500e+000       █");
    EXPECT_EQ(attr_at(5, 54), c.menu_text);
    EXPECT_EQ(attr_at(5, 61), c.menu_box);
    EXPECT_EQ(text_at(13, 52, 1), "█");
    EXPECT_EQ(text_at(14, 52, 27), "███████WORKING STACK███████");
    EXPECT_EQ(attr_at(14, 59), 116);
    // An empty level shows as a zero in Standard form, not as a blank; the padding to 20 also
    // checks the cells behind it.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(stack_line(k), padded("0.000000e+000", 20));
    EXPECT_EQ(attr_at(19, 56), c.menu_box);
    EXPECT_EQ(text_at(21, 52, 27), "███████████████████████████");
}

// Every row of the command list inside its box, with the ink of each cell:
// k the menu text colour (keys), d the menu box colour (descriptions), e the
// error message colour.
TEST_F(Calculator, CommandListAsItReads) {
    // The ink string lines up with the text cell by cell, its first letter standing for column 4.
    // A blank in it means that the colour there is not checked.
    struct ListRow {
        int row;
        const char* text;  // columns 4 to 49
        const char* ink;
    };
    const ListRow rows[] = {
        {4, "Alt E  = 1 x 10^3       F1 = X²     F2 = √x   ",
            "kkkkk ddddddddddd       kkddddd     kkddddd   "},
        {5, "Ctrl E = 1 x 10^-3      F3 = 1/x    F4 = x*2π ",
            "kkkkkkdddddddddddd      kkdddddd    kkddddddd "},
        {6, "Alt Save stack to reg   F5 = x/2π   F6 = x^y  ",
            "kkkkkdddddddddddddddd   kkddddddd   kkdddddd  "},
        {7, "Get stack from reg      F7 = x^3    Pie       ",
            "kddddddddddddddddd      kkdddddd    kdd       "},
        {8, "Sign Change (-/+)       F8 = RMS to Peak      ",
            "kdddddddddddddddd       kkdddddddddddddd      "},
        {9, "Clear a register        F9 = PEAK to RMS      ",
            "kddddddddddddddd        kkdddddddddddddd      "},
        {10, "Alt Clear the stack                           ",
             "kkkkkdddddddddddddd                           "},
        {11, "Enter number into reg                         ",
             "kdddddddddddddddddddd                         "},
        {12, "Rotate stack up                  ESC to exit  ",
             "kdddddddddddddd                  kkkkkkkkkkk  "},
        {13, "Ctrl Rotate stack down                        ",
             "kkkkkkdddddddddddddddd                        "},
        {14, "L = Speed of light (1986 best value)          ",
             "k dddddddddddddddddddddddddddddddddd          "},
        {15, "h = Planks constant (6.6262E-34)              ",
             "k dddddddddddddddddddddddddddddd              "},
        {16, "                                              ",
             "                                              "},
        {17, "/   Divide         +   Add                    ",
             "d   eeeeee         d   eee                    "},
        {18, "*   Multiply       -   Subtract     Info      ",
             "d   eeeeeeee       d   eeeeeeee     kddd      "},
        {19, "                                              ",
             "                                              "},
        {20, "Toggle Standard/Scientific/Eng Display        ",
             "deeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee        "},
    };
    ASSERT_TRUE(calculate().script_ended);
    const ColourScheme& c = colours();
    for (const ListRow& r : rows) {
        // The left border and a blank, 46 cells of text and the right border make the 49 cells
        // from column 2 to 50. A row text of another width would fail here.
        EXPECT_EQ(text_at(r.row, 2, 49), "│ " + std::string(r.text) + "│") << "row " << r.row;
        // Walks the ink string and not the text: the ink is plain ASCII, one byte per cell, while
        // characters such as √ and π take several bytes in UTF-8 and would shift the columns.
        for (int i = 0; r.ink[i]; ++i) {
            const char ink = r.ink[i];
            if (ink == ' ') continue;
            const int want = ink == 'k' ? c.menu_text : ink == 'd' ? c.menu_box : c.error_message;
            EXPECT_EQ(attr_at(r.row, 4 + i), want) << "row " << r.row << ", column " << 4 + i;
        }
    }
}

// Enter pushes each number, so the stack is {4, 3, 0, 0, 0} before the plus. The plus takes both
// and leaves 7 in X, with 0 moving in at the top level.
TEST_F(Calculator, ThreeFourPlus) {
    pc.type("3\r4\r+");
    ASSERT_TRUE(calculate().script_ended);
    EXPECT_EQ(level(1), 7.0);
    EXPECT_EQ(stack_line(1), padded("7.000000e+000", 20));
    EXPECT_EQ(stack_line(5), padded("0.000000e+000", 20));
    EXPECT_EQ(notice(), padded("+", 40));
}

// With two operands, the number typed first is on the left: 3 and 4 give 3 - 4 = -1 and 3 / 4 =
// 0.75, and 3 and 2 give 3^2 = 9.
TEST_F(Calculator, OneKeyOperations) {
    struct Case {
        const char* typed;  // numbers pushed first
        std::vector<int> keys;
        double x;
        const char* shown;
    };
    // The expected values follow a pi rounded to eleven decimals, as the p key pushes it: 2 x
    // 3.14159265359 = 6.28318530718, and 1 divided by that is 0.15915494309188485. In the 1/x case
    // S first turns 2 into -2, which gives -0.5.
    const Case cases[] = {
        {"3\r4\r", {'-'}, -1.0, "-"},
        {"3\r4\r", {'*'}, 12.0, "*"},
        {"3\r4\r", {'/'}, 0.75, "/"},
        {"3\r2\r", {F6}, 9.0, "x^y"},
        {"5\r", {F1}, 25.0, "^2"},
        {"16\r", {F2}, 4.0, "√"},
        {"0\r", {F2}, 0.0, "√"},
        {"2\r", {'S', F3}, -0.5, "1/x"},
        {"1\r", {F4}, 6.28318530718, "*2π"},
        {"1\r", {F5}, 0.15915494309188485, "x/2*π"},
        {"6.5\r", {'s'}, -6.5, "Sign Change"},
        {"2\r", {F7}, 8.0, "x^3"},
        {"2\r", {F8}, 2.0 * std::sqrt(2.0), "RMS to Peak"},
        {"2\r", {F9}, std::sqrt(2.0), "Peak to RMS"},
        {"2\r", {kAltE}, 2000.0, "*10^3"},
        {"2\r", {kCtrlE}, 0.002, "10^3"},
        {"", {'L'}, 299792458.0, "Lightspeed -> stack"},
        {"", {'l'}, 299792458.0, "Lightspeed -> stack"},
        {"", {'h'}, 6.6262e-34, "Planks Constant -> x"},
        {"", {'p'}, 3.14159265359, "π -> x"},
        {"12\r", {}, 12.0, "Number Entry"},
    };
    for (const Case& c : cases) {
        // Each case needs an empty stack and a fresh notice, since both would otherwise reflect
        // the case before.
        reset_program();
        pc.type(c.typed);
        keys(c.keys);
        ASSERT_TRUE(calculate().script_ended) << c.shown;
        // Allows a few units in the last place for rounding in the calculation. That is still
        // narrow enough to tell the rounded pi from one of full precision.
        EXPECT_DOUBLE_EQ(level(1), c.x) << c.shown;
        EXPECT_EQ(notice(), padded(c.shown, 40)) << c.shown;
    }
}

// Typing 5 down to 1 leaves 1 in X and 5 at the top. Rotating down moves X to the top and the
// others one level towards X.
TEST_F(Calculator, RotateDownAndUp) {
    pc.type("5\r4\r3\r2\r1\rr");
    ASSERT_TRUE(calculate().script_ended);
    EXPECT_EQ(program().calculator.level, (std::array<double, 5>{2, 3, 4, 5, 1}));
    EXPECT_EQ(stack_line(5), padded("1.000000e+000", 20));
    EXPECT_EQ(notice(), padded("rotate down stack", 40));
    // The second run starts from the rotated stack, so rotating up must bring back the order that
    // was typed.
    keys({kCtrlR});
    ASSERT_TRUE(calculate().script_ended);
    EXPECT_EQ(program().calculator.level, (std::array<double, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(notice(), padded("rotate up stack", 40));
    keys({kAltC});
    ASSERT_TRUE(calculate().script_ended);
    EXPECT_EQ(program().calculator.level, (std::array<double, 5>{}));
    EXPECT_EQ(notice(), padded("Clear stack", 40));
}

// Letters listed in both cases act the same in either.
TEST_F(Calculator, CaseBlindLetters) {
    // Each letter of a pair runs in a fresh program on the same stack, {3, 2, 1, 0, 0}; then the
    // resulting stacks and notices are compared.
    for (const char* pair : {"Ss", "Rr", "Ll", "Pp"}) {
        std::array<double, 5> after[2];
        std::string shown[2];
        for (int i = 0; i < 2; ++i) {
            reset_program();
            pc.type("1\r2\r3\r");
            pc.key(pair[i]);
            ASSERT_TRUE(calculate().script_ended) << pair[i];
            after[i] = program().calculator.level;
            shown[i] = notice();
        }
        EXPECT_EQ(after[0], after[1]) << pair;
        EXPECT_EQ(shown[0], shown[1]) << pair;
        // Without this the test would also pass if both letters were ignored, since two untouched
        // stacks are equal.
        EXPECT_NE(after[0], (std::array<double, 5>{3, 2, 1, 0, 0})) << pair << " did something";
    }
}

// Unlike the letters listed in both cases, H has a meaning in lower case alone. A capital H must
// leave even the opening notice "None" in place.
TEST_F(Calculator, SmallHIsPlanckCapitalHIsNothing) {
    pc.type("H");
    ASSERT_TRUE(calculate().script_ended);
    EXPECT_EQ(level(1), 0.0);
    EXPECT_EQ(notice(), padded("None", 40));
    pc.type("h");
    ASSERT_TRUE(calculate().script_ended);
    EXPECT_EQ(level(1), 6.6262e-34);
    EXPECT_EQ(stack_line(1), padded("6.626200e-034", 20));
}

TEST_F(Calculator, DivideByZeroLeavesTheStack) {
    // Division and 1/x both meet the 0 in X. The braces turn the character into an int, because
    // the list needs one element type.
    for (int k : {int{'/'}, F3}) {
        reset_program();
        pc.type("3\r0\r");
        keys({k});
        ASSERT_TRUE(calculate().script_ended);  // waiting in the message box
        EXPECT_TRUE(screen_contains("Divide by Zero error - Calculation aborted")) << screen();

        reset_program();
        pc.type("3\r0\r");
        // Space only closes the box. The stack is still {0, 3, 0, 0, 0}, so the plus gives 3 + 0 =
        // 3 in X.
        keys({k, ' ', '+'});  // the box goes with a key; the stack is as it was
        ASSERT_TRUE(calculate().script_ended);
        EXPECT_FALSE(screen_contains("Divide by Zero"));
        EXPECT_EQ(program().calculator.level, (std::array<double, 5>{3, 0, 0, 0, 0}));
    }
}

// S turns the 4 into -4 before F2 asks for the root. The refusal leaves X alone and is told apart
// from an ordinary notice by its colour.
TEST_F(Calculator, SquareRootOfANegativeIsRefused) {
    pc.type("4\rS");
    keys({F2});
    ASSERT_TRUE(calculate().script_ended);
    EXPECT_EQ(level(1), -4.0);
    EXPECT_EQ(notice(), padded("Imaginary solution - no execution", 40));
    // An ordinary notice has the menu box colour at this cell, as ScreenLayout checks.
    EXPECT_EQ(attr_at(23, 14), colours().selected_text);
    EXPECT_EQ(stack_line(1), padded("-4.000000e+000", 20));
}

// Results no double can hold are not taken: the stack stays as it was, so
// the next operation works on what is shown.
TEST_F(Calculator, ResultsOutOfRangeAreRefused) {
    struct Case {
        const char* name;
        const char* typed;
        std::vector<int> keys;
        std::array<double, 5> kept;
    };
    // The refusals cover both kinds of unusable result: 1e200 squared would be 1e400, past a
    // double's limit of about 1.8e308, and -8 to the power 0.5 has no real value. S negates the
    // number just entered, so the operands remain in X and level 2 as kept shows.
    const Case cases[] = {
        {"1e200 squared", "1e200\r", {F1}, {1e200, 0, 0, 0, 0}},
        {"1e200 times 1e200", "1e200\r1e200\r", {'*'}, {1e200, 1e200, 0, 0, 0}},
        {"-8 to the power 0.5", "8\rS0.5\r", {F6}, {0.5, -8, 0, 0, 0}},
        {"0 to the power -2", "0\r2\rS", {F6}, {-2, 0, 0, 0, 0}},
        {"a number typed beyond a double", "7\r1e999\r", {}, {7, 0, 0, 0, 0}},
        {"a register given a number beyond a double", "E1e999\r3", {}, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        reset_program();
        pc.type(c.typed);
        keys(c.keys);
        ASSERT_TRUE(calculate().script_ended) << c.name;
        EXPECT_EQ(program().calculator.level, c.kept) << c.name;
        // Matters most for the last case, where the number was meant for a register; there none
        // may change.
        EXPECT_EQ(registers().value, (std::array<double, 9>{})) << c.name;
        EXPECT_EQ(notice(), padded("Result out of range - no execution", 40)) << c.name;
        EXPECT_FALSE(screen_contains("inf") || screen_contains("nan")) << screen();
        // Row 20 holds the number entry field, which must be blank again after a refusal.
        EXPECT_EQ(text_at(20, 53, 24), std::string(24, ' ')) << c.name;
        // Adds 1 to the kept X, so 0.5 becomes 1.5. With 1e200 the 1 is lost in rounding on both
        // sides of the comparison, so equality still holds.
        pc.type("1\r+");  // still usable
        ASSERT_TRUE(calculate().script_ended) << c.name;
        EXPECT_EQ(level(1), c.kept[0] + 1.0) << c.name;
    }
}

TEST_F(Calculator, DisplayModes) {
    // 0.0047 ends on level 3, 12345 on level 2 and 12345678 in X. The last is over the display
    // limit of 9999999, so its text stays the same in the three modes.
    pc.type("0.0047\r12345\r12345678\rT");
    ASSERT_TRUE(calculate().script_ended);
    EXPECT_EQ(notice(), padded("Toggled to Engineering Mode", 40));
    EXPECT_EQ(stack_line(3), padded("4.700E-3", 20));
    EXPECT_EQ(stack_line(2), padded("12.345E3", 20));
    EXPECT_EQ(stack_line(1), padded("1.234568e+007", 20));
    // The mode carries over from the run before, so one more key moves it one step on; the small
    // letter works like the capital.
    pc.type("t");
    ASSERT_TRUE(calculate().script_ended);
    EXPECT_EQ(notice(), padded("Toggled to Scientific Mode", 40));
    EXPECT_EQ(stack_line(3), padded("0.004700", 20));
    EXPECT_EQ(stack_line(2), padded("12345.000000", 20));
    EXPECT_EQ(stack_line(1), padded("1.234568e+007", 20));
    pc.type("T");
    ASSERT_TRUE(calculate().script_ended);
    EXPECT_EQ(notice(), padded("Toggled to Standard Mode", 40));
    EXPECT_EQ(stack_line(2), padded("1.234500e+004", 20));
    EXPECT_EQ(stack_line(1), padded("1.234568e+007", 20));
}

TEST_F(Calculator, RegisterBoxFollowsTheModeWithoutLeftovers) {
    // This value sits exactly at the display limit, so it still gets the plain decimal form, 15
    // cells wide.
    registers()[1] = -9999999.0;
    registers()[2] = 12345.0;
    pc.type("t");  // Engineering
    ASSERT_TRUE(calculate().script_ended);
    EXPECT_EQ(register_line(2), padded("12.345E3", 15));
    pc.type("t");  // Scientific: the longest form there is
    ASSERT_TRUE(calculate().script_ended);
    EXPECT_EQ(register_line(1), "-9999999.000000");
    pc.type("t");  // Standard
    ASSERT_TRUE(calculate().script_ended);
    // The Scientific form filled columns 61 to 75. "-1.000e+007" ends at 71, so the cells behind
    // it must be blanked, or old zeros would remain.
    EXPECT_EQ(text_at(4, 53, 25), " #1 =   -1.000e+007      ");
}

// The script ends while the menu is open, so the menu itself can be read. Register k stands on row
// 4 + k, and the bar starts on register 1.
TEST_F(Calculator, PickMenu) {
    pc.type("42\r");
    keys({kAltS});
    ASSERT_TRUE(calculate().script_ended);
    EXPECT_EQ(text_at(4, 39, 11), "╔═►Pick◄══╗");
    EXPECT_EQ(text_at(5, 41, 6), "Reg 1 ");
    EXPECT_EQ(attr_at(5, 41), colours().selected_text);
    EXPECT_EQ(attr_at(6, 41), 15);
    EXPECT_EQ(text_at(13, 41, 6), "Reg 9 ");
    // The notice is already there while the menu waits, before a register has been picked.
    EXPECT_EQ(notice(), padded("Store stack -> reg", 40));
}

// F1 or a letter in the pick menu opens it again with the bar back on item 1.
TEST_F(Calculator, PickReopensOnTheFirstItem) {
    for (int stray : {F1, int{'x'}}) {
        reset_program();
        pc.type("42\r");
        // Two Downs put the bar on register 3, then the stray key intervenes and Enter picks. The
        // 42 must land in register 1; a bar that kept its place would store it in register 3.
        keys({kAltS, -80, -80, stray, 13});
        ASSERT_TRUE(calculate().script_ended);
        EXPECT_EQ(registers()[1], 42.0) << stray;
        EXPECT_EQ(registers()[3], 0.0) << stray;
    }
}

TEST_F(Calculator, StoreRecallAndClearRegisters) {
    pc.type("42\r");
    keys({kAltS});
    pc.type("x04");  // a letter and 0 reopen the menu; 4 picks register 4
    ASSERT_TRUE(calculate().script_ended);
    EXPECT_EQ(registers()[4], 42.0);
    EXPECT_EQ(register_line(4), padded("4.200e+001", 15));
    EXPECT_FALSE(screen_contains("Reg 9"));  // the screen under the menu is back
    EXPECT_EQ(text_at(7, 4, 18), "Get stack from reg");
    EXPECT_EQ(notice(), padded("Store stack -> reg", 40));

    // S makes X -42, and g then pushes register 4 above it. Getting 42 back shows that the sign
    // change did not reach the stored copy.
    pc.type("Sg4");  // push register 4
    ASSERT_TRUE(calculate().script_ended);
    EXPECT_EQ(program().calculator.level, (std::array<double, 5>{42, -42, 0, 0, 0}));
    EXPECT_EQ(notice(), padded("Reg -> stack", 40));

    pc.type("c");
    pc.key(13);  // Enter on the first item: register 1
    // Takes effect before the queued keys do, since they wait for calculate(). The register thus
    // holds 8 when Enter picks it, and the 0 checked below is a real clearing.
    registers()[1] = 8.0;
    pc.type("C4");
    ASSERT_TRUE(calculate().script_ended);
    EXPECT_EQ(registers()[1], 0.0);
    EXPECT_EQ(registers()[4], 0.0);
    EXPECT_EQ(notice(), padded("Clear reg", 40));

    // The number comes first and the register second: 2.5 and Enter, then 7 as the pick.
    pc.type("E2.5\r7");  // straight into register 7
    ASSERT_TRUE(calculate().script_ended);
    EXPECT_EQ(registers()[7], 2.5);
    EXPECT_EQ(register_line(7), padded("2.500e+000", 15));
    EXPECT_EQ(notice(), padded("Store direct to reg", 40));
    EXPECT_EQ(text_at(20, 53, 24), std::string(24, ' '));
    // X is still the 42 that was pushed from register 4.
    EXPECT_EQ(program().calculator.level[0], 42.0);  // the stack is not touched

    pc.type("e\r9");  // an empty Enter stores 0.0
    // Gives the register something to lose, so that the 0 below can only come from the empty
    // entry.
    registers()[9] = 3.0;
    ASSERT_TRUE(calculate().script_ended);
    EXPECT_EQ(registers()[9], 0.0);
}

// The three openers store, recall and clear. Escape must leave the stack as it was, and the blank
// notice shows that no operation is reported.
TEST_F(Calculator, EscapeFromAPickChangesNothing) {
    pc.type("5\r");
    for (int k : {kAltS, int{'G'}, int{'C'}}) {
        keys({k, kEsc});
        ASSERT_TRUE(calculate().script_ended);
        EXPECT_EQ(notice(), std::string(40, ' '));
    }
    pc.type("E3\x1b");  // Escape in the number field: nothing is stored, nothing is asked
    ASSERT_TRUE(calculate().script_ended);
    // The register menu would show "Reg 1", so its absence means that Escape ended the command
    // before a register was asked for.
    EXPECT_FALSE(screen_contains("Reg 1"));
    EXPECT_EQ(text_at(20, 53, 24), std::string(24, ' '));
    EXPECT_EQ(program().calculator.level, (std::array<double, 5>{5, 0, 0, 0, 0}));
    EXPECT_EQ(registers().value, (std::array<double, 9>{}));
}

TEST_F(Calculator, AbandonedNumberEntryLeavesTheStack) {
    pc.type("9\r5\x1b");
    ASSERT_TRUE(calculate().script_ended);
    EXPECT_EQ(program().calculator.level, (std::array<double, 5>{9, 0, 0, 0, 0}));
    EXPECT_EQ(text_at(20, 53, 24), std::string(24, ' '));
    EXPECT_EQ(notice(), padded("Number Entry", 40));  // from the 9, nothing since
    // F1 ends the entry of the 6 and is not run as a square, or X would be 81. The next line then
    // enters nothing: an empty Enter pushes no number here, whereas the direct register entry
    // stores 0.
    pc.type("6");
    keys({F1});
    pc.type("7\b\r");  // erased back to nothing
    ASSERT_TRUE(calculate().script_ended);
    EXPECT_EQ(program().calculator.level, (std::array<double, 5>{9, 0, 0, 0, 0}));
}

// An extended key that closes a box goes with it: its second code is not
// taken for a command (Down would be P, F9 C, Insert R, Delete S).
TEST_F(Calculator, ClosingABoxWithAnExtendedKeyRunsNothing) {
    // The opener brings up the information or the division error box, and the closer is the
    // extended key that dismisses it.
    struct Case {
        const char* typed;
        int opener;
        int closer;
    };
    const Case cases[] = {
        {"3\r", 'i', -80}, {"3\r", 'i', -83}, {"3\r0\r", '/', F9}, {"3\r0\r", '/', -82}, {"3\r0\r", F3, -80},
    };
    for (const Case& c : cases) {
        reset_program();
        pc.type(c.typed);
        keys({c.opener, c.closer});
        // The stack as typed: {3, 0, 0, 0, 0} for the information cases, and {0, 3, 0, 0, 0} for
        // the division cases, where 0 was entered last.
        const auto before = c.opener == 'i' ? std::array<double, 5>{3, 0, 0, 0, 0} : std::array<double, 5>{0, 3, 0, 0, 0};
        ASSERT_TRUE(calculate().script_ended) << c.closer;
        EXPECT_EQ(program().calculator.level, before) << c.closer;
        // A closer taken for the C command would open the register menu, which the stack check
        // alone would not notice.
        EXPECT_FALSE(screen_contains("Reg 1")) << c.closer;
        EXPECT_FALSE(screen_contains("Information on") || screen_contains("Divide by Zero")) << screen();
    }
}

// The first run ends with the box open so that its text and corners can be read; the second opens
// it again and closes it with a space.
TEST_F(Calculator, InformationScreen) {
    pc.type("i");
    ASSERT_TRUE(calculate().script_ended);
    EXPECT_TRUE(screen_contains("Information on RPN Calculator")) << screen();
    EXPECT_TRUE(screen_contains("║ SV CALCULATOR is a RPN calculator, which means you have to"));
    EXPECT_EQ(text_at(5, 8, 1), "╔");    // 61 columns of text, left (78 - 61) / 2: the box spans 8 to 72
    EXPECT_EQ(text_at(18, 72, 1), "╝");  // 12 lines: rows 6 to 17

    pc.type("I ");
    ASSERT_TRUE(calculate().script_ended);
    EXPECT_FALSE(screen_contains("Information on"));
    EXPECT_EQ(notice(), std::string(40, ' '));
    // Part of the command list lies under the box, so finding it again shows that the covered
    // screen was put back.
    EXPECT_EQ(text_at(7, 4, 18), "Get stack from reg");
}

TEST_F(Calculator, StackAndRegistersSurviveLeavingAndComingBack) {
    // Leaves 3 in X and 7 above it, switches to Engineering and stores X in register 3. Escape
    // outside a menu or an entry field then leaves the calculator.
    pc.type("7\r3\rt");
    keys({kAltS});
    pc.type("3");
    pc.key(kEsc);
    const RunEnd end = calculate();
    // Here the calculator must return by itself, where most tests above end with the script
    // running dry.
    ASSERT_TRUE(end.returned);
    EXPECT_EQ(row(19), std::string(80, ' '));  // the screen is cleared for the caller
    EXPECT_EQ(row(1), std::string(80, ' '));

    // No keys are queued, so what shows was kept from the first visit. The notice is not kept and
    // starts again at "None".
    ASSERT_TRUE(calculate().script_ended);
    EXPECT_EQ(stack_line(1), padded("3.000", 20));  // still in Engineering mode
    EXPECT_EQ(stack_line(2), padded("7.000", 20));
    EXPECT_EQ(register_line(3), padded("3.000", 15));
    EXPECT_EQ(notice(), padded("None", 40));
}

TEST_F(Calculator, TheMouseStartsNothing) {
    // The mouse must be present before detect_mouse() runs below, or the clicks would be ignored
    // for want of a mouse and the test would prove nothing.
    pc.mouse.installed = true;
    pc.type("2\r");
    // Both clicks fall between the two numbers. If neither acts, the stack is {3, 2, 0, 0, 0}
    // before the star, which gives 6.
    pc.click(17, 8);   // on "Divide"
    pc.click(19, 56);  // on X
    pc.type("3\r*");
    ASSERT_TRUE(run([] {
                    detect_mouse();
                    run_calculator();
                }).script_ended);
    EXPECT_EQ(program().calculator.level, (std::array<double, 5>{6, 0, 0, 0, 0}));
}

}  // namespace
