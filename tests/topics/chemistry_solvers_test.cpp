// Chemistry from its topic menu, by keys: each solver's whole work area once,
// then the cases its paragraph names, the guards, and what reaches a register.
#include <string>
#include <tuple>
#include <vector>

#include "topic_test_support.h"
#include "registers/panel.h"
#include "topics/chemistry.h"
#include "topics/topic_menu.h"

namespace {

// Plays whole sessions of the chemistry menu from queued keys and then reads the screen and the
// registers. A test first queues the choices with pick or start, then the typed values, and only
// then calls run_topic_menu, which begins the menu afresh. Most runs end because the keys run out,
// which leaves the screen as it stood at the step then waiting, and the checks read that picture.
// A longer key string therefore looks one step further into the same session.
constexpr std::string_view kNotice = "The selections with the '*' have an INFO Screen.";

// The topic menu's items, found on the screen by their texts.
enum Item { kIdealGas, kVanDerWaals, kRms, kEnergy, kConversion, kReturn };
constexpr std::string_view kItemTexts[] = {"Ideal Gas Law",        "Real Gas - Van Der Waals", "Average Velocity of a gas",
                                           "Energy Systems & gases", "Conversion Utility",       "Return to main menu"};
// Also counted from 1: CO2 is item 10 here and entry 9 of the gas table.
enum Gas { kHelium = 1, kCarbonDioxide = 10 };

class ChemistryTest : public TopicTest {
protected:
    RunEnd run_topic_menu() { return run([] { ::run_topic_menu(chemistry_topic()); }); }

    // Opens a solver from the topic menu and picks its unknown (0: none);
    // for van der Waals also the gas.
    void pick_topic(Item item) { choose_item(kItemTexts[item]); }
    void start(Item item, int variable, int gas = 0) {
        pick_topic(item);
        if (variable != 0) pick(variable);
        if (gas != 0) pick(gas);
    }
};

struct WholeScreen {
    const char* name;
    Item item;
    int variable, gas;
    // Typed after the menu choices, one value and Enter per prompt; the unknown gets no prompt, so
    // the values are those of the other quantities in screen order.
    const char* keys;
    std::string screen;
    std::vector<Line> colours;  // the lines whose colour matters
};

TEST_F(ChemistryTest, EachSolversWholeWorkArea) {
    const WholeScreen screens[] = {
        {"ideal gas, volume", kIdealGas, 2, 0, "1\r1\r273.15\r",
         work_area_over_save_menu({
             "",
             "              █ THE IDEAL GAS LAW █           ╔═══════════════════╗",
             "                                              ║ SOLVE FOR VOLUME  ║",
             "                                              ╚═══════════════════╝",
             "         Enter pressure  (in atmospheres) : 1 atm",
             "",
             "         Enter Moles                      : 1 moles",
             "         Enter Temperature     (Kelvins)  : 273.15 K",
             "",
             "         Volume           : 22.415 Liters",
             "",
             "",
             "",
             "",
         }),
         {{6, 15, "█ THE IDEAL GAS LAW █", &ColourScheme::menu_box}, {7, 49, "SOLVE FOR VOLUME", &ColourScheme::menu_box},
          {9, 10, "Enter pressure"}, {9, 45, "1", &ColourScheme::menu_box}, {9, 46, " atm"},
          {14, 10, "Volume           : 22.415 Liters"}}},
        // The gas menu's choice is shown in a box right of the widest echoes,
        // and the caption step leaves the whole formula.
        {"van der Waals, CO2, pressure", kVanDerWaals, 1, kCarbonDioxide, "1\r1\r300\r",
         work_area_over_save_menu({
             "         Solving for Real Gases using              ╔═════════════════════╗",
             "         Van De Waals Equation.                    ║ SOLVE FOR PRESSURE  ║",
             "         Formula used :Pobs = nRT/(V-nb)-a(n/V)²   ╚═════════════════════╝",
             "",
             "",
             "         Enter Volume           (Liters)  : 1 Liters",
             "         Enter Moles                      : 1 moles              ╒══════════╕",
             "         Enter Temperature     (Kelvins)  : 300 K                │ CO2  Gas │",
             "                                                                 ╘══════════╛",
             "         Real Gas Pressure         : 22.124 atm                ╒════════════╕",
             "                                                               │a= 3.592    │",
             "         Ideal Gas Pressure        : 24.618 atm                │b= 0.043    │",
             "                                                               ╘════════════╛",
             "",
         }),
         {{5, 10, "Solving for Real Gases using", &ColourScheme::menu_box},
          {7, 10, "Formula used :Pobs", &ColourScheme::menu_box},
          {6, 54, "SOLVE FOR PRESSURE", &ColourScheme::menu_box},
          {12, 77, "│", &ColourScheme::menu_box},
          {15, 65, "a= 3.592"},
          {16, 65, "b= 0.043"},
          {14, 10, "Real Gas Pressure         : 22.124 atm", &ColourScheme::menu_box},
          {16, 10, "Ideal Gas Pressure        : 24.618 atm", &ColourScheme::menu_box}}},
        {"rms velocity of nitrogen", kRms, 1, 0, "28\r300\r",
         work_area_over_save_menu({
             "         Root mean square velocity of a gas.",
             "         Formula used :Urms = sqrt(3*R*t/M)     ╔═════════════════╗",
             "                                                ║ SOLVE FOR Urms  ║",
             "                                                ╚═════════════════╝",
             "",
             "         Enter Kilomole weight           : 28 kg/kmol",
             "",
             "         Enter Temperature    (Kelvins)  : 300 K",
             "",
             "         Root mean square velocity   : 516.964 m/s",
             "",
             "",
             "",
             "",
         }),
         {{5, 10, "Root mean square velocity of a gas.", &ColourScheme::menu_box},
          {7, 51, "SOLVE FOR Urms", &ColourScheme::menu_box},
          {10, 46, " kg/kmol"},
          {14, 10, "Root mean square velocity   : 516.964 m/s", &ColourScheme::menu_box}}},
        {"energy change", kEnergy, 0, 0, "1\r2\r1\r0\r",
         work_area_over_save_menu({
             "",
             "         Energy system change as applied to gases.",
             "         Formula :δE = q + (-pδv)",
             "",
             "",
             "         Enter initial volume  (Liters) : 1 Liters",
             "         Enter final volume    (Liters) : 2 Liters",
             "         Enter pressure           (atm) : 1 atm",
             "         Enter Heat            (Joules) : 0 Joules",
             "",
             "         Work done (L · atm) : -1.000 L · atm",
             "         Work done  (Joules) : -101.300 Joules",
             "         Energy Change       : -101.300 Joules",
             "",
         }),
         {{7, 10, "Formula :δE = q + (-pδv)", &ColourScheme::menu_box},
          {15, 10, "Work done (L · atm) : -1.000 L · atm", &ColourScheme::menu_box},
          {17, 10, "Energy Change       : -101.300 Joules", &ColourScheme::menu_box}}},
    };
    for (const WholeScreen& s : screens) {
        SCOPED_TRACE(s.name);
        reset_program();
        start(s.item, s.variable, s.gas);
        pc.type(s.keys);
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_EQ(padded_work_area(), s.screen);
        for (const Line& line : s.colours) EXPECT_TRUE(shows_line(line)) << line.text;
    }
}

// The result lines a user reads and, saved to register 1, the value offered.
struct ResultCase {
    const char* name;
    Item item;
    int variable, gas;
    const char* keys;
    std::vector<Line> lines;
    // The unrounded result, not the printed one: the moles row prints 1.000 but must save
    // 0.99989376. Where a message takes the place of the result, 0 is offered.
    double saved;
};

const ResultCase kResults[] = {
    {"ideal gas temperature", kIdealGas, 4, 0, "1\r22.414\r1\r",
     {{17, 10, "Temperature      : 273.142 Kelvins"}}, 273.14160370460644},
    {"ideal gas moles", kIdealGas, 3, 0, "1\r22.4\r273\r", {{14, 10, "Moles            : 1.000 moles"}},
     0.9998937612878632},
    {"van der Waals CO2 temperature", kVanDerWaals, 2, kCarbonDioxide, "22.124076465057975\r1\r1\r",
     {{14, 10, "Real Gas Temperature      : 300.000 Kelvins"},
      {16, 10, "Ideal Gas Temperature     : 269.609 Kelvins"}},
     300.0},
    {"van der Waals helium pressure", kVanDerWaals, 1, kHelium, "2\r0.5\r300\r",
     {{14, 10, "Real Gas Pressure         : 6.189 atm", &ColourScheme::menu_box},
      {16, 10, "Ideal Gas Pressure        : 6.154 atm", &ColourScheme::menu_box}},
     6.189057757840202},
    {"van der Waals volume within the molecules' own", kVanDerWaals, 1, kCarbonDioxide, "0.04\r1\r300\r",
     {{14, 10, "The volume must exceed n·b (moles times b).", &ColourScheme::error_message}},
     0.0},
    // M = 3 R T / u², R = 8.3145 J/(mol·K), in kg/kmol
    {"rms molar mass of nitrogen", kRms, 2, 0, "516.964\r300\r", {{7, 50, "SOLVE FOR MOLAR MASS", &ColourScheme::menu_box}, {14, 10, "Molar mass       : 28.000 kg/kmol"}},
     3 * 8.3145 * 300 * 1000 / (516.964 * 516.964)},
    {"rms temperature of nitrogen", kRms, 3, 0, "516.964\r28\r", {{17, 10, "Temperature      : 300.000 Kelvins"}},
     299.9999905501634},
    // A magnitude typed negative: a line in words, not -73.117 or -16.426 Kelvins.
    {"ideal gas temperature from a negative pressure", kIdealGas, 4, 0, "-1\r6\r1\r",
     {{14, 10, "The pressure can not be negative.", &ColourScheme::error_message}}, 0.0},
    {"ideal gas volume from a negative temperature", kIdealGas, 2, 0, "1\r1\r-300\r",
     {{14, 10, "The absolute temperature can not be negative.", &ColourScheme::error_message}}, 0.0},
    {"van der Waals CO2 temperature from a negative pressure", kVanDerWaals, 2, kCarbonDioxide, "-5\r1\r1\r",
     {{14, 10, "The pressure can not be negative.", &ColourScheme::error_message}}, 0.0},
    {"van der Waals CO2 pressure from negative moles", kVanDerWaals, 1, kCarbonDioxide, "1\r-1\r300\r",
     {{14, 10, "The number of moles can not be negative.", &ColourScheme::error_message}}, 0.0},
    {"rms molar mass from a negative velocity", kRms, 2, 0, "-516.964\r300\r",
     {{14, 10, "The rms velocity can not be negative.", &ColourScheme::error_message}}, 0.0},
    {"rms velocity of a negative molar mass", kRms, 1, 0, "-28\r300\r",
     {{14, 10, "Molar mass and temperature can not be negative.", &ColourScheme::error_message}}, 0.0},
    {"energy change", kEnergy, 0, 0, "1\r2\r1\r0\r", {{16, 10, "Work done  (Joules) : -101.300 Joules",
     &ColourScheme::menu_box}}, -101.3},
};

// Each row is played twice, once to read the result lines while the save menu waits and once to go
// on and save.
TEST_F(ChemistryTest, ResultLinesAndTheValueSaved) {
    for (const ResultCase& c : kResults) {
        SCOPED_TRACE(c.name);
        reset_program();
        // No row expects -1, so a save that never happens can't pass for one, not even in the rows
        // that expect 0.
        registers()[1] = -1.0;
        start(c.item, c.variable, c.gas);
        pc.type(c.keys);
        ASSERT_TRUE(run_topic_menu().script_ended);
        for (const Line& line : c.lines) EXPECT_TRUE(shows_line(line)) << line.text << "\n" << screen();
        // The zero inputs in these rows are answered with a plain 0 or a message, so the division
        // by zero box must stay away.
        EXPECT_FALSE(screen_contains(kDivideByZero));

        start(c.item, c.variable, c.gas);
        // The same pass is played again from the start, since a new run does not continue the last
        // one. Then s chooses saving, 1 names the register and Enter confirms.
        pc.type(std::string(c.keys) + "s1\r");
        ASSERT_TRUE(run_topic_menu().script_ended);
        // Tight enough to tell the full value from the printed one: the rms temperature shows
        // 300.000 but has to be saved as 299.99999055, about 0.00001 less.
        EXPECT_NEAR(registers()[1], c.saved, 1e-9);
    }
}

// A zero divisor is told in the box, never shown as an answer of 0; the
// value offered is 0 and no result line is left.
TEST_F(ChemistryTest, AZeroDivisorShowsTheBoxAndOffersZero) {
    struct Case {
        const char* name;
        Item item;
        int variable, gas;
        const char* keys;
    } cases[] = {
        {"rms velocity without a molar mass", kRms, 1, 0, "0\r300\r"},
        {"rms molar mass without a velocity", kRms, 2, 0, "0\r300\r"},
        {"ideal gas pressure without a volume", kIdealGas, 1, 0, "0\r1\r273\r"},
        {"ideal gas temperature without moles", kIdealGas, 4, 0, "1\r22.4\r0\r"},
        {"van der Waals pressure without a volume", kVanDerWaals, 1, kCarbonDioxide, "0\r1\r300\r"},
        {"van der Waals temperature without moles", kVanDerWaals, 2, kCarbonDioxide, "10\r1\r0\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_program();
        registers()[1] = 7.0;
        start(c.item, c.variable, c.gas);
        pc.type(c.keys);
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_TRUE(screen_contains(kDivideByZero));
        EXPECT_FALSE(screen_contains("0.000e+000")) << screen();

        start(c.item, c.variable, c.gas);
        pc.type(std::string(c.keys) + " s1\r");
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_EQ(registers()[1], 0.0);
        EXPECT_EQ(text_at(14, 10, 30), std::string(30, ' '));
    }
}

// The rms solver solves for a molar mass in kg/kmol, and names it so.
TEST_F(ChemistryTest, RmsVelocityCallsTheMolarMassByItsName) {
    start(kRms, 0);
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_TRUE(screen_contains("Molar mass"));
    EXPECT_FALSE(screen_contains("Moles"));
}

// The gas's menu text goes into its box as it stands, blanks and all, in
// the colours already there.
TEST_F(ChemistryTest, TheGasBoxShowsTheMenuTextAndTheConstants) {
    struct GasCase {
        int gas;
        std::string_view line, a, b;
    } gases[] = {
        {kHelium, " He  Gas", "a= 0.034", "b= 0.024"},
        {kCarbonDioxide, " CO2  Gas", "a= 3.592", "b= 0.043"},
        {14, "C3H8 Gas", "a= 8.664", "b= 0.084"},
    };
    for (const GasCase& g : gases) {
        SCOPED_TRACE(g.line);
        start(kVanDerWaals, 1, g.gas);
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_EQ(text_at(12, 67, 10), padded(std::string(g.line), 10));
        EXPECT_EQ(attr_at(12, 68), 7);
        EXPECT_EQ(text_at(11, 66, 12), "╒══════════╕");
        EXPECT_TRUE(shows_line({15, 65, g.a}));
        EXPECT_TRUE(shows_line({16, 65, g.b}));
        EXPECT_NE(row(10).find("Enter Volume"), std::string::npos);
    }
}

// Where a menu has no explanation, F1 leaves it as it was.
TEST_F(ChemistryTest, F1AtMenusWithoutAnInformationScreenKeepsTheMenu) {
    struct Where {
        const char* name;
        Item item;
        int variable;
        std::string_view title;
    } menus[] = {
        {"van der Waals variable menu", kVanDerWaals, 0, "Select Var"},
        {"van der Waals gas menu", kVanDerWaals, 1, "C3H8"},
        {"rms variable menu", kRms, 0, "Variable to Solve"},
    };
    for (const Where& w : menus) {
        SCOPED_TRACE(w.name);
        start(w.item, w.variable);
        pc.extended(key::f1);
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_TRUE(screen_contains(w.title));
        EXPECT_FALSE(screen_contains("Information on"));

        start(w.item, w.variable);
        pc.extended(key::f1);
        pc.type("\r");  // the menu still takes its first item
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_FALSE(screen_contains(w.title)) << screen();
    }
}

TEST_F(ChemistryTest, IdealGasExplainsAtItsMenuAndItsHintGoesWithTheChoice) {
    pick_topic(kIdealGas);
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(23, 14, 42), "Press F1 for information on Ideal Gas Law.");

    pick_topic(kIdealGas);
    pc.extended(key::f1);
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_TRUE(screen_contains("IDEAL GAS LAW - If you confine a gas to a box and the density"));

    start(kIdealGas, 2);
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(23, 14, 65), std::string(65, ' '));
}

// In the gas solvers F1 at a prompt ends the entry like Enter; in the energy
// solver it leaves, as Escape does everywhere.
TEST_F(ChemistryTest, KeysAtThePrompts) {
    start(kIdealGas, 2);
    pc.type("1");
    pc.extended(key::f1);
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(9, 45, 2), "1 ");
    EXPECT_NE(row(11).find("Enter Moles"), std::string::npos);
    EXPECT_FALSE(screen_contains("Information on"));

    const std::tuple<Item, int, int> leaving[] = {{kEnergy, 0, 0}, {kVanDerWaals, 1, kHelium}, {kRms, 1, 0}};
    for (const auto& [item, variable, gas] : leaving) {
        SCOPED_TRACE(item);
        start(item, variable, gas);
        if (item == kEnergy) pc.extended(key::f1);
        else pc.key(key::escape);
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_TRUE(screen_contains("Select Formula Option"));
        EXPECT_FALSE(screen_contains("Enter "));
    }
}

TEST_F(ChemistryTest, TheUnknownIsKeptForTheNextPassTheGasIsNot) {
    start(kVanDerWaals, 2, kCarbonDioxide);
    pc.type("10\r1\r1\rn");
    ASSERT_TRUE(run_topic_menu().script_ended);
    // The variable menu at (5, 54): its items from row 6, column 56.
    EXPECT_EQ(text_at(7, 56, 11), "Temperature");
    EXPECT_EQ(attr_at(7, 56), colours().selected_text);

    start(kVanDerWaals, 2, kCarbonDioxide);
    pc.type("10\r1\r1\rn\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    // The gas menu at (6, 60): its first gas on row 7, its last on row 20,
    // its box above the frame's row 22.
    EXPECT_EQ(text_at(7, 62, 4), " He ");
    EXPECT_EQ(attr_at(7, 62), colours().selected_text);
    EXPECT_EQ(text_at(21, 60, 1), "╚");
}

// Escape here leaves the solver altogether and does not step back to the variable menu; the
// formula heading and the caption box must go with it.
TEST_F(ChemistryTest, EscapeInTheGasMenuLeavesWithTheWorkAreaCleared) {
    start(kVanDerWaals, 1);
    pc.key(key::escape);
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_TRUE(screen_contains("Select Formula Option"));
    EXPECT_FALSE(screen_contains("Van De Waals Equation."));
    EXPECT_FALSE(screen_contains("SOLVE FOR PRESSURE"));
}

TEST_F(ChemistryTest, TopicMenuScreenAndItsWaysOut) {
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(4, 33, 13), "> CHEMISTRY <");
    EXPECT_EQ(section_title(0), "> CHEMISTRY <");
    EXPECT_TRUE(shows_line({23, 14, kNotice}));
    EXPECT_NE(row(8).find("Select Formula Option"), std::string::npos);
    // Six items, two to a row, from (9, 15).
    EXPECT_EQ(text_at(9, 15, 14), "*Ideal Gas Law");
    EXPECT_EQ(text_at(9, 42, 25), " Real Gas - Van Der Waals");
    EXPECT_EQ(text_at(11, 42, 20), " Return to main menu");
    EXPECT_EQ(attr_at(9, 15), colours().selected_text);

    pick_topic(kReturn);
    ASSERT_TRUE(run_topic_menu().returned);
    EXPECT_FALSE(screen_contains("> CHEMISTRY <"));

    pick_topic(kConversion);
    pc.key(key::escape);  // the utility leaves on Escape
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(4, 33, 13), "> CHEMISTRY <");
    EXPECT_TRUE(shows_line({23, 14, kNotice}));
}

}  // namespace

namespace {

// At seven digits the temperature's lines end before the gas's boxes, and
// the boxes stand whole beside them.
TEST_F(ChemistryTest, VanDerWaalsLinesAtSevenDigitsStayClearOfTheGasBoxes) {
    program().decimal_digits = 7;
    start(kVanDerWaals, 2, kHelium);
    pc.type("100\r1\r1\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    const std::string line = row(16);
    const std::size_t kelvins = line.find("Kelvins");
    ASSERT_NE(kelvins, std::string::npos) << screen();
    EXPECT_EQ(text_at(16, 10, 27), "Ideal Gas Temperature     :");
    EXPECT_EQ(text_at(16, 64, 16), "│b= 0.0237000│ ║") << screen();
    EXPECT_EQ(text_at(14, 64, 14), "╒════════════╕");
    EXPECT_EQ(text_at(12, 66, 12), "│ He  Gas  │");
}

}  // namespace
