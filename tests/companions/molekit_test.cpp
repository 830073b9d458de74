// MoleKit on the scripted machine: its menu, the three tools with worked
// cases checked by hand, the mistakes it points at, and the way out.
#include <string>

#include "companion_fixture.h"
#include "companions/molekit/molekit.h"
#include "companions/molekit/table_layout.h"
#include "winkit/input.h"

namespace {

using MolekitTest = CompanionTest;

TEST_F(MolekitTest, MainScreenListsTheToolsAndTheWayOut) {
    // Nothing is typed, so the script runs out while MoleKit waits at its menu, and the screen
    // read below is that menu.
    ASSERT_TRUE(run_program(run_molekit).script_ended);
    EXPECT_TRUE(screen_contains("≡ MoleKit · Chemistry Kit ≡"));
    for (const char* item : {"Molar Mass and Mass Percent", "Grams - Moles - Particles",
                             "Periodic Table of the Elements", "Exit MoleKit"})
        EXPECT_TRUE(screen_contains(item)) << item;
    EXPECT_NE(row(24).find("Esc Exit"), std::string::npos);
}

TEST_F(MolekitTest, MolarMassAndMassPercentOfWater) {
    choose(1);
    pc.type("H2O\r");
    ASSERT_TRUE(run_program(run_molekit).script_ended);
    EXPECT_EQ(trimmed(10, 3, 40), "Molar mass : 18.015 g/mol") << screen();
    // 2 x 1.0080 / 18.015 = 11.19 %, 15.999 / 18.015 = 88.81 %.
    EXPECT_EQ(trimmed(13, 3, 70), "H   Hydrogen               2          1.0080         2.016    11.19");
    EXPECT_EQ(trimmed(14, 3, 70), "O   Oxygen                 1          15.999        15.999    88.81");
    EXPECT_EQ(trimmed(7, 3, 30), "Formula : H2O");
}

TEST_F(MolekitTest, HydratesAndGroupsOnTheScreen) {
    choose(1);
    pc.type("CuSO4·5H2O\r");
    ASSERT_TRUE(run_program(run_molekit).script_ended);
    EXPECT_EQ(trimmed(10, 3, 40), "Molar mass : 249.68 g/mol");
    // Each run starts MoleKit anew at its menu, so the tool has to be chosen again.
    choose(1);
    pc.type("Ca3(PO4)2\r");
    ASSERT_TRUE(run_program(run_molekit).script_ended);
    EXPECT_EQ(trimmed(10, 3, 40), "Molar mass : 310.17 g/mol");
}

TEST_F(MolekitTest, AMistakeIsPointedAtAndTheFieldAsksAgain) {
    choose(1);
    pc.type("Ca3(PO4\r");
    ASSERT_TRUE(run_program(run_molekit).script_ended);
    EXPECT_EQ(notice(), "This ( is never closed.");
    // The field's text starts at column 13, after "Formula : " from column 3. The bracket is
    // character 3 of Ca3(PO4, which puts the pointer at column 16 in the row below the field.
    EXPECT_EQ(text_at(8, 13 + 3, 1), "^");
    EXPECT_EQ(attr_at(8, 16), 12);
    // Mended, the formula is taken and the pointer goes.
    choose(1);
    // The refused text stays in the field, so typing )2 after it completes Ca3(PO4)2.
    pc.type("Ca3(PO4\r)2\r");
    ASSERT_TRUE(run_program(run_molekit).script_ended);
    EXPECT_EQ(trimmed(10, 3, 40), "Molar mass : 310.17 g/mol");
    // The whole row under the field must be blank again, or an old pointer would stand beneath a
    // good formula.
    EXPECT_EQ(trimmed(8, 1, 78), "");
    EXPECT_EQ(notice(), "");
}

TEST_F(MolekitTest, GramsMolesAndParticles) {
    struct Case {
        const char* formula;
        int given;  // menu item: 1 grams, 2 moles, 3 particles
        const char* value;
        const char* mass;
        const char* amount;
        const char* particles;
    };
    // n = m / M, N = n x 6.02214076e23: 36.03 g of water is 2 mol, 1.2044e24 molecules.
    const Case cases[] = {
        {"H2O", 1, "36.03", "36.030 g", "2.0000 mol", "1.2044e+024"},
        {"H2O", 2, "2", "36.030 g", "2.0000 mol", "1.2044e+024"},
        {"CuSO4·5H2O", 3, "6.02214076e23", "249.677 g", "1.0000 mol", "6.0221e+023"},
    };
    for (const Case& c : cases) {
        choose(2);
        pc.type(std::string(c.formula) + "\r");
        // The menu of given quantities starts on grams, so item 3 takes two presses of Down.
        for (int i = 1; i < c.given; ++i) pc.extended(key::down);
        pc.key(key::enter);
        pc.type(std::string(c.value) + "\r");
        ASSERT_TRUE(run_program(run_molekit).script_ended);
        EXPECT_EQ(trimmed(11, 42, 36), std::string("Mass      : ") + c.mass) << c.value << screen();
        EXPECT_EQ(trimmed(12, 42, 36), std::string("Amount    : ") + c.amount);
        EXPECT_EQ(trimmed(13, 42, 36), std::string("Particles : ") + c.particles);
    }
    choose(2);
    // The first Enter hands in the formula, the second picks grams, where the menu starts, and -1
    // is then the mass.
    pc.type("H2O\r\r-1\r");
    ASSERT_TRUE(run_program(run_molekit).script_ended);
    EXPECT_EQ(notice(), "A mass cannot be negative.");
    // A refused value must leave no results on the screen that could be taken for its answer.
    EXPECT_FALSE(screen_contains("Particles :"));
}

TEST_F(MolekitTest, ThePeriodicTableFollowsArrowsClicksAndTypedSymbols) {
    struct Case {
        const char* what;
        std::function<void(platform::ScriptedMachine&)> keys;
        const char* first_line;
    };
    const Case cases[] = {
        {"hydrogen to begin with", [](auto&) {}, "1   H   Hydrogen"},
        {"Right from H reaches He", [](auto& m) { m.extended(key::right); }, "2   He   Helium"},
        {"Down from He reaches Ne, Left then F",
         [](auto& m) { m.extended(key::right); m.extended(key::down); m.extended(key::left); }, "9   F   Fluorine"},
        {"a typed symbol", [](auto& m) { m.type("Og"); }, "118   Og   Oganesson"},
        {"a click on iron", [](auto& m) { m.click(7, 34); }, "26   Fe   Iron"},
        {"a click on a gap changes nothing", [](auto& m) { m.click(5, 20); }, "1   H   Hydrogen"},
    };
    for (const Case& c : cases) {
        choose(3);
        c.keys(pc);
        ASSERT_TRUE(run_program(run_molekit).script_ended);
        EXPECT_EQ(trimmed(15, 6, 60), c.first_line) << c.what << "\n" << screen();
    }
    choose(3);
    pc.type("Tc");
    ASSERT_TRUE(run_program(run_molekit).script_ended);
    EXPECT_EQ(trimmed(16, 6, 73), "No standard atomic weight; longest-lived isotope's mass number : [97]");
    EXPECT_EQ(trimmed(17, 6, 60), "Period 5, group 7, d-block");
    choose(3);
    pc.type("Nd");
    ASSERT_TRUE(run_program(run_molekit).script_ended);
    EXPECT_EQ(trimmed(17, 6, 60), "Period 6, a lanthanoid, f-block");
    EXPECT_EQ(attr_at(12, 24), 48) << "the chosen element is highlighted";
}

TEST_F(MolekitTest, ARefusedFormulaTakesTheLastAnswerAway) {
    // Each of these follows water's answer: the refusal stands alone under
    // the field, never beside water's molar mass and table.
    // The empty one is the field emptied with Backspace.
    for (const char* refused : {"Xx2", "((", "h2o", "H2O)", "", "C1000000"}) {
        choose(1);
        pc.type("H2O\r");
        if (*refused == '\0')
            for (int i = 0; i < 3; ++i) pc.key(key::backspace);
        pc.type(std::string(refused) + "\r");
        ASSERT_TRUE(run_program(run_molekit).script_ended);
        EXPECT_NE(notice(), "") << refused;
        EXPECT_FALSE(screen_contains("Molar mass :")) << refused << "\n" << screen();
        EXPECT_FALSE(screen_contains("Hydrogen")) << refused;
    }
}

TEST_F(MolekitTest, ANewFormulaReplacesTheOneWorkedOut) {
    // NaCl: 22.990 + 35.45 = 58.44 g/mol. Typing starts a new formula;
    // Backspace still mends the old one (H2O to H2O2: 34.014 g/mol).
    choose(1);
    pc.type("H2O\rNaCl\r");
    ASSERT_TRUE(run_program(run_molekit).script_ended);
    EXPECT_EQ(trimmed(7, 3, 40), "Formula : NaCl");
    EXPECT_EQ(trimmed(10, 3, 40), "Molar mass : 58.440 g/mol");
    choose(1);
    pc.type("H2O\r");
    pc.key(key::backspace);
    pc.type("O2\r");
    ASSERT_TRUE(run_program(run_molekit).script_ended);
    EXPECT_EQ(trimmed(7, 3, 40), "Formula : H2O2");
    EXPECT_EQ(trimmed(10, 3, 40), "Molar mass : 34.014 g/mol");
}

TEST_F(MolekitTest, AnErrorGoesFromTheMessagesLineWithItsField) {
    choose(1);
    pc.type("Xx2\r\x1b");
    ASSERT_TRUE(run_program(run_molekit).script_ended);
    EXPECT_EQ(notice(), "");
}

TEST_F(MolekitTest, ElementsWithoutAStandardWeightStayInsideTheFrame) {
    // Oganesson's line and table row, and the names of one- and two-letter
    // symbols under one another; the frame check of every screen does the rest.
    choose(1);
    pc.type("OgH2\r");
    ASSERT_TRUE(run_program(run_molekit).script_ended);
    EXPECT_EQ(trimmed(11, 3, 76), "[ ]: no standard atomic weight; its longest-lived isotope's mass number");
    EXPECT_EQ(row(13).find("Oganesson"), row(14).find("Hydrogen")) << screen();
    for (const char* symbol : {"Tc", "Pm", "Po", "Og"}) {
        choose(3);
        pc.type(symbol);
        ASSERT_TRUE(run_program(run_molekit).script_ended);
        EXPECT_EQ(text_at(16, 79, 1), "║") << symbol;
    }
}

TEST(TableLayout, EveryElementHasAPlaceOfItsOwn) {
    std::set<std::pair<int, int>> places;
    for (int z = 1; z <= 118; ++z) {
        const TablePlace p = place_of(z);
        // insert reports false when the place is already taken, so two elements sharing a cell
        // fail here.
        EXPECT_TRUE(places.insert({p.row, p.column}).second) << z;
        // Looking up by place must undo place_of for each element, or a cell would show one
        // element and select another.
        EXPECT_EQ(element_at(p), z);
    }
    struct Case {
        int z, period;
        std::optional<int> group;
        char block;
    };
    // The cases sit at the edges of the ranges. 57 and 71 end the lanthanoids, 89 and 103 the
    // actinoids, and these have no group; 72 is the first after the gap and belongs to group 4.
    // Helium is in group 18 but still an s-block element.
    const Case cases[] = {{1, 1, 1, 's'},  {2, 1, 18, 's'},  {5, 2, 13, 'p'},           {26, 4, 8, 'd'},
                          {57, 6, {}, 'f'}, {71, 6, {}, 'f'}, {72, 6, 4, 'd'},           {89, 7, {}, 'f'},
                          {103, 7, {}, 'f'}, {118, 7, 18, 'p'}, {87, 7, 1, 's'}};
    for (const Case& c : cases) {
        EXPECT_EQ(period_of(c.z), c.period) << c.z;
        EXPECT_EQ(group_of(c.z), c.group) << c.z;
        EXPECT_EQ(block_of(c.z), c.block) << c.z;
    }
    // Moves: along a row past the gap, to the nearest in the next row, nowhere past the edge.
    EXPECT_EQ(move_in_table(56, key::right), 72);  // Ba to Hf
    // Above boron, in column 13, the first row is empty. Helium in column 18 is 5 columns away and
    // hydrogen in column 1 is 12, so the move goes to helium.
    EXPECT_EQ(move_in_table(5, key::up), 2);       // B to He
    EXPECT_EQ(move_in_table(88, key::down), 57);   // Ra to La, the nearest in the lanthanoid row
    // A move off the edge gives back the same element, so callers need no special value for "no
    // move".
    EXPECT_EQ(move_in_table(1, key::left), 1);
    EXPECT_EQ(move_in_table(103, key::down), 103);
}

TEST_F(MolekitTest, EscapeGoesBackAndThenOut) {
    // Escape inside a tool returns to the menu, and only the Escape pressed at the menu ends the
    // program: two tools are opened and left before the last one.
    choose(3);
    pc.key(key::escape);
    choose(1);
    pc.key(key::escape);
    pc.key(key::escape);
    // returned rather than script_ended: the program has to end by itself, not stop for want of
    // keys.
    const RunEnd end = run_program(run_molekit);
    EXPECT_TRUE(end.returned);
    EXPECT_TRUE(screen_blank());
    // The menu's fourth item, Exit MoleKit, is the other way out.
    choose(4);
    EXPECT_TRUE(run_program(run_molekit).returned);
}

}  // namespace
