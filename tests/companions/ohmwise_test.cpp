// Ohmwise on the scripted machine: the registers it takes from
// svpasreg.dat and hands back, its menu, a worked case of every solver
// (values by hand and python3), the inputs it refuses, and the way out.
#include <filesystem>
#include <fstream>
#include <string>

#include "companion_fixture.h"
#include "companions/ohmwise/ohmwise.h"
#include "companions/ohmwise/ohmwise_menu.h"
#include "winkit/config.h"
#include "support/stand_in_programs.h"
#include "winkit/input.h"

namespace {

namespace fs = std::filesystem;

class OhmwiseTest : public CompanionTest {
protected:
    fs::path exchange_file() const { return pc.working_directory() / "svpasreg.dat"; }
    void give_exchange_file(const std::string& text) const { std::ofstream(exchange_file()) << text; }
    std::string exchange_text() const { return stand_in::file_text(exchange_file()); }

    // Item k of the two-column menu: its row by Down, its column by Right.
    void choose_item(int k) {
        for (int i = 0; i < (k - 1) / 2; ++i) pc.extended(key::down);
        if ((k - 1) % 2 == 1) pc.extended(key::right);
        pc.key(key::enter);
    }
    // The item that reads `text`, wherever the menu has it.
    void choose_item_named(std::string_view text) {
        const auto items = ohmwise::ohmwise_menu("").items;
        for (std::size_t k = 0; k < items.size(); ++k)
            if (items[k].text == text) return choose_item(int(k) + 1);
        ADD_FAILURE() << "no item " << text;
    }
    std::string line(int r) const { return trimmed(r, 1, 78); }
};

constexpr const char* kNineFields =
    "1.500000e+000  2.000000e+003  -2.500000e+000  0.000000e+000  0.000000e+000  "
    "0.000000e+000  0.000000e+000  0.000000e+000  4.700000e+003  ";

TEST_F(OhmwiseTest, MainScreenShowsTheRegistersFromSolvariumAndTheSolvers) {
    give_exchange_file(kNineFields);
    ASSERT_TRUE(run_program(run_ohmwise).script_ended);
    EXPECT_EQ(text_at(1, 10, 56), "#1 = 1.500e+000     #2 = 2.000e+003     #3 = -2.500e+000");
    EXPECT_EQ(text_at(3, 50, 15), "#9 = 4.700e+003");
    EXPECT_NE(row(4).find("> OHMWISE - ELECTRONICS <"), std::string::npos);
    EXPECT_EQ(notice(), "Registers 1 to 9 taken from Solvarium (svpasreg.dat).");
    for (const char* item : {"Ohm's Law  V = I R", "Power  P = V I", "Power  P = I² R", "Power  P = V² / R",
                             "Resistors in Series", "Resistors in Parallel", "Voltage Divider", "RC Time Constant",
                             "RL Time Constant", "Charging Capacitor", "LC Resonant Frequency",
                             "Colour Code -> Value", "Value -> Colour Code", "SV Calculator", "Exit Ohmwise"})
        EXPECT_TRUE(screen_contains(item)) << item;
}

TEST_F(OhmwiseTest, AMissingOrShortFileLeavesTheRegistersAtZeroAndSaysSo) {
    struct Case {
        const char* file;  // nullptr: no file
        const char* notice;
        double first;
    };
    const Case cases[] = {
        {nullptr, "No svpasreg.dat from Solvarium - the registers start at 0.", 0.0},
        {"", "No numbers in svpasreg.dat - the registers start at 0.", 0.0},
        {"junk", "No numbers in svpasreg.dat - the registers start at 0.", 0.0},
        {"1.5e+000  2.0e+003", "Only 2 of 9 registers in svpasreg.dat - the others start at 0.", 1.5},
    };
    for (const Case& c : cases) {
        fs::remove(exchange_file());
        if (c.file) give_exchange_file(c.file);
        reset_program();
        ASSERT_TRUE(run_program(run_ohmwise).script_ended);
        EXPECT_EQ(notice(), c.notice);
        EXPECT_EQ(registers()[1], c.first);
        for (int k = 3; k <= 9; ++k) EXPECT_EQ(registers()[k], 0.0) << k;
    }
}

// The way out writes the registers back for Solvarium, nine "%e  " fields.
TEST_F(OhmwiseTest, EscapeAndTheExitItemHandTheRegistersBack) {
    for (const bool by_item : {false, true}) {
        give_exchange_file(kNineFields);
        if (by_item) choose_item(16);
        else pc.key(key::escape);
        const RunEnd end = run_program(run_ohmwise);
        EXPECT_TRUE(end.returned);
        EXPECT_TRUE(screen_blank());
        EXPECT_EQ(exchange_text(), kNineFields);
    }
    fs::remove(exchange_file());
    reset_program();  // a fresh start, as ohmwise.exe makes one
    pc.key(key::escape);
    EXPECT_TRUE(run_program(run_ohmwise).returned);
    std::string zeros;
    for (int k = 0; k < 9; ++k) zeros += "0.000000e+000  ";
    EXPECT_EQ(exchange_text(), zeros);
}

// A register recalled at a prompt, a result saved in another: both in the
// file Solvarium reads back.
TEST_F(OhmwiseTest, AResultSavedInOhmwiseGoesBackInTheFile) {
    give_exchange_file(kNineFields);
    choose_item(1);          // Ohm's law
    pc.extended(key::down);  // solve for the current
    pc.key(key::enter);
    pc.type("\r2\r");        // the voltage from register 2: 2000 V
    pc.type("\r9\r");        // the resistance from register 9: 4700 Ohms
    pc.check([this] {
        // 2000 / 4700 = 0.42553 A
        EXPECT_EQ(line(14), "         Current      : 425.5 mA") << screen();
    });
    pc.type("s5\r");         // saved in register 5
    pc.type("x");
    pc.key(key::escape);     // the variable menu
    pc.key(key::escape);     // the main menu: Ohmwise ends
    ASSERT_TRUE(run_program(run_ohmwise).returned) << screen();
    EXPECT_EQ(exchange_text(),
              "1.500000e+000  2.000000e+003  -2.500000e+000  0.000000e+000  4.255319e-001  "
              "0.000000e+000  0.000000e+000  0.000000e+000  4.700000e+003  ");
}

TEST_F(OhmwiseTest, AFileThatCannotBeWrittenIsToldBeforeOhmwiseEnds) {
    fs::create_directory(exchange_file());  // a folder in the file's place
    pc.key(key::escape);
    ASSERT_TRUE(run_program(run_ohmwise).script_ended);
    EXPECT_TRUE(screen_contains("svpasreg.dat cannot be written: Solvarium keeps its own registers.")) << screen();
    pc.key(key::enter);
    EXPECT_TRUE(run_program(run_ohmwise).script_ended);  // the box, once more on a fresh start
}

// Every solver once, with the keys that reach its result and the line that
// shows it, the value worked out beside it.
TEST_F(OhmwiseTest, EverySolverGivesItsWorkedCase) {
    struct Case {
        int item;
        const char* keys;
        int row;
        const char* result;
    };
    const Case cases[] = {
        {1, "\r12\r0.5\r", 14, "Voltage      : 6.000 V"},                       // 12 A x 0.5 Ohm
        {2, "12\r0.5\r", 12, "Power        : 6.000 W"},                        // 12 V x 0.5 A
        {3, "0.1\r470\r", 12, "Power        : 4.700 W"},                       // 0.1² x 470
        {4, "230\r52.9\r", 12, "Power        : 1.000 kW"},                 // 230² / 52.9
        {5, "100\r220\r330\r0\r", 18, "Series resistance   Rs : 650.0 Ω"},   // 100 + 220 + 330
        {6, "100\r220\r330\r0\r", 18, "Parallel resistance Rp : 56.90 Ω"},    // 1 / (1/100 + 1/220 + 1/330)
        {7, "12\r10000\r4700\r", 13, "Output voltage Vout : 3.837 V"},        // 12 x 4.7k / 14.7k
        {8, "10000\r100e-6\r", 12, "Time constant  τ : 1.000 s"},           // 10 k x 100 µF
        {9, "0.5\r100\r", 12, "Time constant  τ : 5.000 ms"},           // 0.5 H / 100 Ohm
        {10, "5\r1000\r1e-3\r1\r", 14, "Capacitor voltage Vc : 3.161 V"},     // 5 (1 - 1/e)
        {11, "10e-3\r100e-9\r", 12, "Resonant frequency f : 5.033 kHz"},      // 1 / (2π √(1e-9))
    };
    for (const Case& c : cases) {
        choose_item(c.item);
        pc.type(c.keys);
        pc.check([this, &c] { EXPECT_EQ(trimmed(c.row, 10, 69), c.result) << c.item << "\n" << screen(); });
        pc.type("x");
        if (c.item == 1) pc.key(key::escape);
        pc.key(key::escape);
        EXPECT_TRUE(run_program(run_ohmwise).returned) << c.item;
    }
}

TEST_F(OhmwiseTest, NineResistorsAtMostAndTheHintWhileTheListIsOpen) {
    choose_item(5);
    pc.type("1\r2\r");
    pc.check([this] { EXPECT_EQ(trimmed(17, 10, 60), "(Enter 0 when every resistor is in)"); });
    pc.type("3\r4\r5\r6\r7\r8\r9\r");  // the ninth ends the list by itself
    ASSERT_TRUE(run_program(run_ohmwise).script_ended);
    EXPECT_EQ(trimmed(18, 10, 60), "Series resistance   Rs : 45.00 Ω");  // 1 + 2 + ... + 9
    EXPECT_EQ(trimmed(17, 10, 60), "");
}

TEST_F(OhmwiseTest, BadInputsAreToldInPlace) {
    struct Case {
        int item;
        const char* keys;
        int row;
        const char* shown;
    };
    const Case cases[] = {
        {5, "100\r-5\r0\r", 18, "Every resistance must be greater than zero."},
        {8, "1000\r0\r", 12, "R and C must be greater than zero."},
        {10, "5\r1000\r1e-3\r-2\r", 13, "The time counts from the switch closing: 0 or more."},
        {11, "0\r1e-6\r", 12, "L and C must be greater than zero."},
        {13, "-4700\r", 11, "The colour code reaches from 0.1 Ohm to 91 GOhm."},
        {13, "5e12\r", 11, "The colour code reaches from 0.1 Ohm to 91 GOhm."},
    };
    for (const Case& c : cases) {
        choose_item(c.item);
        pc.type(c.keys);
        ASSERT_TRUE(run_program(run_ohmwise).script_ended);
        EXPECT_EQ(trimmed(c.row, 10, 69), c.shown) << c.item;
        EXPECT_EQ(attr_at(c.row, 10), colours().error_message) << c.item;
    }
    // A current through no resistance: the divide-by-zero box.
    choose_item(1);
    pc.extended(key::down);
    pc.key(key::enter);
    pc.type("5\r0\r");
    ASSERT_TRUE(run_program(run_ohmwise).script_ended);
    EXPECT_TRUE(screen_contains("Divide by Zero error - Calculation aborted")) << screen();
}

// A 4.7 kOhm resistor is yellow violet red, both ways.
TEST_F(OhmwiseTest, ColourCodeOfAFourPointSevenKiloOhmResistor) {
    choose_item(12);
    pc.extended(key::down);  // 1st band: brown, red, orange, yellow
    pc.extended(key::down);
    pc.extended(key::down);
    pc.key(key::enter);
    for (int i = 0; i < 7; ++i) pc.extended(key::down);  // 2nd band: violet, the eighth
    pc.key(key::enter);
    pc.extended(key::down);  // multiplier: red, x 100
    pc.extended(key::down);
    pc.key(key::enter);
    for (int i = 0; i < 6; ++i) pc.extended(key::down);  // tolerance: gold, ± 5 %
    pc.key(key::enter);
    ASSERT_TRUE(run_program(run_ohmwise).script_ended);
    // 4700 ± 5 %: 4465 to 4935 Ohms.
    EXPECT_EQ(work_area(),
              "         Resistor Colour Code -> R = (10 A + B) x M  ± T\n"
              "         Bands A and B: digits, M: multiplier, T: tolerance\n"
              "\n"
              "         1st band   : Yellow\n"
              "         2nd band   : Violet\n"
              "         Multiplier : Red  (x 100)\n"
              "         Tolerance  : Gold  (± 5 %)\n"
              "\n"
              "         Resistance    : 4.700 kΩ\n"
              "         Lowest value  : 4.465 kΩ\n"
              "         Highest value : 4.935 kΩ\n"
              "\n"
              "\n"
              "\n"
              "         ╔═══════════════════►Select Option◄═══════════════════╗\n"
              "         ║       eXit       Save to register    New values     ║\n"
              "         ╚═════════════════════════════════════════════════════╝\n")
        << screen();
}

// F1 explains every solver, at its first menu or prompt, and the step goes on.
TEST_F(OhmwiseTest, FOneExplainsEverySolverAndTheStepGoesOn) {
    struct Case {
        int item;
        const char* subject;
        const char* line;  // a line of its explanation
        const char* then;  // on the screen again once the box closed
    };
    const Case cases[] = {
        {1, "Ohm's Law", "resistance, in Ohms (Ω): one Volt drives one Ampere through", "Variable to Solve"},
        {2, "Electric Power", "   P = V*I     P = I²*R     P = V²/R", "Enter Voltage    (Volts) :"},
        {5, "Resistors in Series", "   Rs = R1 + R2 + ... + Rn", "Enter R1 (Ohms) :"},
        {6, "Resistors in Parallel", "   1/Rp = 1/R1 + 1/R2 + ... + 1/Rn", "Enter R1 (Ohms) :"},
        {7, "Voltage Divider", "   Vout = Vin * R2 / (R1 + R2)", "Enter input voltage Vin  (Volts) :"},
        {8, "RC Time Constant", "5τ 99.3 %: within 1 %, which is taken as fully charged.", "Enter resistance R    (Ohms) :"},
        {9, "RL Time Constant", "value V/R after one τ, and to within 1 % of it after 5τ.", "Enter inductance L (Henries) :"},
        {10, "Charging Capacitor", "   Vc = Vs * (1 - e^(-t/RC))", "Enter supply voltage Vs (Volts) :"},
        {11, "LC Resonant Frequency", "   f = 1 / (2π √(L*C))", "Enter inductance L  (Henries) :"},
        {12, "Resistor Colour Code", "is 47 x 100 = 4700 Ohms (4.7 k).", "1st Band"},
        {13, "Resistor Colour Code", "is 47 x 100 = 4700 Ohms (4.7 k).", "Enter resistance (Ohms) :"},
    };
    for (const Case& c : cases) {
        choose_item(c.item);
        pc.extended(key::f1);
        pc.check([this, &c] {
            EXPECT_TRUE(screen_contains(std::string("Information on ") + c.subject)) << c.item << screen();
            EXPECT_TRUE(screen_contains(c.line)) << c.item;
        });
        pc.key(key::enter);  // the box closes
        ASSERT_TRUE(run_program(run_ohmwise).script_ended);
        EXPECT_FALSE(screen_contains(c.line)) << c.item;
        EXPECT_TRUE(screen_contains(c.then)) << c.item << screen();
    }
}

TEST_F(OhmwiseTest, TheBandsOfAFourPointSevenKiloOhmResistor) {
    choose_item(13);
    pc.type("4.7e3\r");
    ASSERT_TRUE(run_program(run_ohmwise).script_ended);
    EXPECT_EQ(trimmed(11, 10, 69), "Nearest E12 value : 4.700 kΩ");
    EXPECT_EQ(trimmed(12, 10, 69), "   bands : Yellow Violet Red + Silver (± 10 %)");
    EXPECT_EQ(trimmed(14, 10, 69), "Nearest E24 value : 4.700 kΩ");
    EXPECT_EQ(trimmed(15, 10, 69), "   bands : Yellow Violet Red + Gold (± 5 %)");
}

TEST_F(OhmwiseTest, AValueBetweenStandardOnesGetsTheNearestOfEachSeries) {
    choose_item(13);
    pc.type("5000\r");
    pc.check([this] {
        // 4.7 k is 6.0 % below 5 k; 5.1 k is 2.0 % above it.
        EXPECT_EQ(trimmed(12, 10, 69), "   bands : Yellow Violet Red + Silver (± 10 %), 6.0 % below");
        EXPECT_EQ(trimmed(15, 10, 69), "   bands : Green Brown Red + Gold (± 5 %), 2.0 % above");
    });
    pc.type("s1\r");  // the E24 value is offered
    ASSERT_TRUE(run_program(run_ohmwise).script_ended);
    EXPECT_EQ(registers()[1], 5100.0);
}

// Values typed with engineering prefixes and results shown with them; the
// register handed back to Solvarium stays a plain number.
TEST_F(OhmwiseTest, PrefixesAreTypedAndShownAndTheExchangeKeepsPlainNumbers) {
    choose_item_named("*Value -> Colour Code");
    pc.type("4k7\r");
    pc.check([this] { EXPECT_EQ(trimmed(11, 10, 69), "Nearest E12 value : 4.700 kΩ") << screen(); });
    pc.type("x");
    pc.key(key::escape);
    ASSERT_TRUE(run_program(run_ohmwise).returned) << screen();

    choose_item_named("*Ohm's Law  V = I R");
    pc.extended(key::down);  // solve for the current
    pc.key(key::enter);
    pc.type("12\r4k7\r");
    pc.check([this] {
        EXPECT_EQ(trimmed(11, 10, 69), "Enter Resistance  (Ohms) : 4k7 Ω") << screen();
        EXPECT_EQ(trimmed(14, 10, 69), "Current      : 2.553 mA");  // 12 / 4700 = 0.00255319
    });
    pc.type("s1\r");
    pc.type("x");
    pc.key(key::escape);
    pc.key(key::escape);
    ASSERT_TRUE(run_program(run_ohmwise).returned) << screen();
    EXPECT_EQ(exchange_text().substr(0, 15), "2.553191e-003  ");
}

}  // namespace

namespace {

// A companion, Ohmwise here, honours NO_COLOR as Solvarium does.
TEST_F(OhmwiseTest, NoColorDrawsOhmwiseInTheMonochromeScheme) {
    pc.environment_variables["NO_COLOR"] = "1";
    ASSERT_TRUE(run_program(run_ohmwise).script_ended);
    EXPECT_EQ(program().monitor_flag, 0);
    EXPECT_EQ(config_line(0, colours()), config_line(0, monochrome_defaults()));
    EXPECT_TRUE(screen_contains("> OHMWISE - ELECTRONICS <")) << screen();
}

}  // namespace
