// Optics from its topic menu, by keys: each solver's whole work area once,
// then the cases its paragraph names, the guards, and what reaches a register.
#include <string>
#include <vector>

#include "topic_test_support.h"
#include "registers/panel.h"
#include "topics/optics.h"
#include "topics/topic_menu.h"

namespace {

// Shown at row 23, column 14 while an angle solver waits for its media. The question about another
// pass takes the same row, so the two are not seen together.
constexpr std::string_view kNotice = "Indexes: CRC Handbook of Chemistry & Physics; Halliday & Resnick.";

// The topic menu's items, found on the screen by their texts.
enum Item { kCritical, kBrewster, kInterference, kRayleigh, kSpeed, kConversion, kReturn };
constexpr std::string_view kItemTexts[] = {"Total Internal Reflection", "Brewsters Law",      "Interference Patterns",
                                           "Rayleigh's Criterion",      "Speed of light in medium", "Conversion Utility",
                                           "Return to main menu"};
// Positions in the material menu, also counted from 1, and so one more than the index into
// kMaterials: kWater is 3 and its table entry is kMaterials[2].
enum Material { kVacuum = 1, kWater = 3, kSugar = 6, kDiamond = 14, kOwn = 15 };

// The second material menu, left standing at column 50.
constexpr std::string_view kMaterialMenu[] = {
    "╔═════►Material n2◄═════╗", "║ Vacumn                ║", "║ Air (STP)             ║",
    "║ Water 20°C            ║", "║ Acetone               ║", "║ Fused Quartz          ║",
    "║ 30% Sugar soln        ║", "║ Zinc Crown            ║", "║ Sodium Chloride       ║",
    "║ Polystyrene           ║", "║ Light Flint           ║", "║ Heavy Flint Glass     ║",
    "║ Sapphire              ║", "║ Heaviest Flint Glass  ║", "║ Diamond               ║",
    "║ Enter your own        ║", "╚═══════════════════════╝",
};

class OpticsTest : public TopicTest {
protected:
    RunEnd run_topic_menu() { return run([] { ::run_topic_menu(optics_topic()); }); }

    // Opens a solver from the topic menu and picks its unknown (0: none).
    void pick_topic(Item item) { choose_item(kItemTexts[item]); }
    void start(Item item, int variable = 0) {
        pick_topic(item);
        if (variable != 0) pick(variable);
    }
    // The material menus open on a given item; these keys move from there.
    void material(int from, int to) {
        for (int i = from; i < to; ++i) pc.extended(key::down);
        for (int i = from; i > to; --i) pc.extended(key::up);
        pc.type("\r");
    }
    // The two angle solvers' work area: the lines left of the material menu,
    // and the menu.
    static std::string angle_screen(std::initializer_list<std::string_view> left) {
        std::string out;
        std::size_t row = 0;
        for (std::string_view l : left) out += padded(padded(std::string(l), 49) + std::string(kMaterialMenu[row++]), 78) + "\n";
        return out;
    }
};

struct WholeScreen {
    const char* name;
    Item item;
    int variable;
    // A function and not a string, because the keys must be queued after the reset and after
    // start, and because arrow keys are sent through material.
    std::function<void()> keys;
    std::string screen;
    std::vector<Line> colours;  // the lines whose colour matters
};

TEST_F(OpticsTest, EachSolversWholeWorkArea) {
    const WholeScreen screens[] = {
        {"critical angle, water to vacuum", kCritical, 0,
         [this] { material(1, kWater), material(kWater, kVacuum); },
         angle_screen({"    Calculate the critical angle for", "    total internal reflection if a ray",
                       "    is in medium 1 moving into medium 2.", "", "       - ENTER REFRACTIVE INDEXES -", "",
                       "  NOTE: For 589 nm Wavelength (yellow light).", "", "         Material n1 :1.330000",
                       "         Material n2 :1.000000", "", "         Critical angle", "",
                       "         Radians : 0.851 rads", "         Degrees : 48.753 deg", "", ""}),
         {{5, 5, "Calculate the critical angle for", &ColourScheme::menu_box},
          {9, 8, "- ENTER REFRACTIVE INDEXES -"},
          {11, 3, "NOTE: For 589 nm Wavelength (yellow light).", &ColourScheme::error_message},
          {13, 10, "Material n1 :1.330000"},
          {16, 10, "Critical angle", &ColourScheme::menu_box},
          {19, 10, "Degrees : 48.753 deg"},
          {23, 14, kAnother, &ColourScheme::menu_box}}},
        {"Brewster's angle, vacuum to water", kBrewster, 0,
         [this] { material(1, kVacuum), material(kVacuum, kWater); },
         angle_screen({"    Calculate Brewsters angle using Brewster's", "    Law. The reflected ray will contain no",
                       "    parallel component and is thus polarized.", "", "       - ENTER REFRACTIVE INDEXES -", "",
                       "  NOTE: For 589 nm Wavelength (yellow light).", "", "         Material n1 :1.000000",
                       "         Material n2 :1.330000", "", "         Brewsters angle", "",
                       "         Radians : 0.926 rads", "         Degrees : 53.061 deg", "", ""}),
         {{16, 10, "Brewsters angle", &ColourScheme::menu_box}, {18, 10, "Radians : 0.926 rads"}}},
        {"interference", kInterference, 0, [this] { pc.type("1e-4\r1\r5e-7\r"); },
         work_area_of({
             "         Calculate linear and angular distance between",
             "         maximum and minimum interference patterns (m=1).",
             "",
             "         Enter distance between slits  : 1e-4 meters",
             "         Enter distance to Screen      : 1 meters",
             "         Enter Wavelength              : 5e-7 meters",
             "",
             "",
             "",
             "         Angular displacement of max :    5.000e-003 radians",
             "                                          0.286 deg",
             "         Angular displacement of min :    2.500e-003 radians",
             "                                          0.143 deg",
             "         Linear displacement of max  :    5.000e-003 meters",
             "         Linear displacement of min  :    2.500e-003 meters",
             "",
             "",
         }),
         {{5, 10, "Calculate linear", &ColourScheme::menu_box},
          {14, 10, "Angular displacement of max :"},
          {14, 43, "5.000e-003 radians", &ColourScheme::menu_box},
          {15, 43, "0.286 deg", &ColourScheme::menu_box}}},
        // The value's leading blank, at column 33, takes the label's colon.
        {"Rayleigh, separation", kRayleigh, 3, [this] { pc.type("5.5e-7\r0.1\r"); },
         work_area_over_save_menu({
             "    Rayleighs Criterion for resolvability is    ╔═══════════════════════╗",
             "    used to calculate the angle of resolution,  ║ SOLVE FOR SEPARATION  ║",
             "    lens diameter or wavelength of light.       ╚═══════════════════════╝",
             "",
             "    Enter wavelength   (meters) : 5.5e-7 m",
             "    Diameter of lens   (meters) : 0.1 m",
             "",
             "",
             "",
             "",
             "    Angle of Resolution         : 6.710e-006 radians",
             "                                  3.845e-004 degrees",
             "",
             "",
         }),
         {{5, 5, "Rayleighs Criterion", &ColourScheme::menu_box},
          {15, 5, "Angle of Resolution", &ColourScheme::menu_box},
          {16, 35, "3.845e-004 degrees", &ColourScheme::menu_box}}},
        {"speed in water", kSpeed, 2, [this] { pc.type("1.33\r"); },
         work_area_over_save_menu({
             "    Solve for the speed of light in a medium       ╔══════════════════╗",
             "    or the index of refraction given the,          ║ SOLVE FOR SPEED  ║",
             "    speed of light in a medium.                    ╚══════════════════╝",
             "",
             "",
             "    Enter Index     : 1.33",
             "",
             "",
             "",
             "",
             "    Speed of Light in Medium : 2.254e+008 m/s",
             "",
             "",
             "",
         }),
         {{6, 54, "SOLVE FOR SPEED", &ColourScheme::menu_box}, {15, 5, "Speed of Light in Medium : 2.254e+008 m/s"}}},
    };
    for (const WholeScreen& s : screens) {
        SCOPED_TRACE(s.name);
        reset_program();
        start(s.item, s.variable);
        s.keys();
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_EQ(padded_work_area(), s.screen);
        for (const Line& line : s.colours) EXPECT_TRUE(shows_line(line)) << line.text;
    }
}

constexpr std::string_view kNoReflection[] = {
    "Total reflection not possible if the",
    "index of the material n1 the ray is",
    "leaving is less than or equal to",
    "the index of the material n2.",
};
// The angle solvers show this at row 17 and the speed solver at row 15, so one constant serves
// both sets of cases.
constexpr std::string_view kIndexNotPositive = "A refractive index must be greater than zero.";

// The two media: a material of the table, or kOwn and what is typed.
struct Medium {
    int material;
    // What is typed includes its own Enter. "\r" alone stands for an entry left empty, while the
    // default "" sends nothing and fits the materials whose index comes from the table.
    const char* typed = "";
};

struct AngleCase {
    const char* name;
    Item item;
    Medium n1, n2;
    // The first line decides how the case is judged: in the error colour it marks a refusal, and
    // the test then expects no results. A refused case must therefore list its message first.
    std::vector<Line> lines;
};

// Refusals here come from an index that is not positive or, for the critical angle, from n2 not
// below n1: vacuum to diamond and water to water both fail. Brewster's angle has no such limit, so
// water to vacuum gives atan(1 / 1.33) = 36.939 degrees.
TEST_F(OpticsTest, AnglesBetweenTwoMedia) {
    const AngleCase cases[] = {
        {"critical, own glass 1.5 to vacuum", kCritical, {kOwn, "1.5\r"}, {kVacuum},
         {{13, 23, "1.5", &ColourScheme::menu_box}, {18, 10, "Radians : 0.730 rads"}, {19, 10, "Degrees : 41.810 deg"}}},
        {"critical, 30% sugar solution to vacuum", kCritical, {kSugar}, {kVacuum},
         {{13, 10, "Material n1 :1.380000"}, {19, 10, "Degrees : 46.439 deg"}}},
        {"critical, vacuum to diamond", kCritical, {kVacuum}, {kDiamond},
         {{17, 5, kNoReflection[0], &ColourScheme::error_message},
          {18, 5, kNoReflection[1], &ColourScheme::error_message},
          {19, 5, kNoReflection[2], &ColourScheme::error_message},
          {20, 5, kNoReflection[3], &ColourScheme::error_message}}},
        {"critical, water to water", kCritical, {kWater}, {kWater},
         {{17, 5, kNoReflection[0], &ColourScheme::error_message}}},
        {"Brewster, water to vacuum: n2 below n1 has an angle too", kBrewster, {kWater}, {kVacuum},
         {{16, 10, "Brewsters angle", &ColourScheme::menu_box}, {19, 10, "Degrees : 36.939 deg"}}},
        {"critical, a typed index of zero", kCritical, {kOwn, "0\r"}, {kVacuum},
         {{17, 5, kIndexNotPositive, &ColourScheme::error_message}}},
        {"critical, nothing typed", kCritical, {kOwn, "\r"}, {kVacuum},
         {{17, 5, kIndexNotPositive, &ColourScheme::error_message}}},
        {"Brewster, a typed index below zero", kBrewster, {kVacuum}, {kOwn, "-1.33\r"},
         {{17, 5, kIndexNotPositive, &ColourScheme::error_message}}},
    };
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.item);
        // The first menu opens on item 1 at the start of a run.
        material(1, c.n1.material);
        pc.type(c.n1.typed);
        // The second menu opens on the material chosen for n1, so the count of arrow keys starts
        // there. After kOwn, reaching vacuum takes 14 presses of Up.
        material(c.n1.material, c.n2.material);
        pc.type(c.n2.typed);
        ASSERT_TRUE(run_topic_menu().script_ended);
        for (const Line& line : c.lines) EXPECT_TRUE(shows_line(line)) << line.text << "\n" << screen();
        // The question about another pass follows a refusal as well as an answer, so a user can
        // correct the data without leaving.
        EXPECT_NE(row(23).find(kAnother), std::string::npos);
        const bool refused = c.lines.front().colour == &ColourScheme::error_message;
        // Equality with the negated flag works both ways: answered cases must show the result
        // lines and refused ones must not.
        EXPECT_EQ(screen_contains("Radians :"), !refused);
    }
}

// The first pass went from water into vacuum, so the next pass must offer vacuum, the old n2, as
// its n1. Keeping the old n1 would highlight water instead.
TEST_F(OpticsTest, AnotherPassStartsFromTheMediumTheRayEntered) {
    start(kCritical);
    material(1, kWater);
    material(kWater, kVacuum);
    pc.type("y");
    ASSERT_TRUE(run_topic_menu().script_ended);
    // The n1 menu at (5, 50): its items from row 6, column 52.
    EXPECT_EQ(text_at(6, 52, 6), "Vacumn");
    // The word alone would prove little, as the first item reads the same wherever the highlight
    // is; the attribute shows that it is the selected one.
    EXPECT_EQ(attr_at(6, 52), colours().selected_text);
    EXPECT_TRUE(screen_contains("Material n1"));
    // The colon tells the two texts apart: "Material n1" is the menu's title, while "Material n1
    // :" is the line with the chosen index, which must have gone from the first pass.
    EXPECT_FALSE(screen_contains("Material n1 :"));
    EXPECT_TRUE(shows_line({23, 14, kNotice, &ColourScheme::menu_box}));
}

TEST_F(OpticsTest, TheAngleSolversWaysOut) {
    struct Way {
        const char* name;
        std::function<void()> keys;
    };
    const Way ways[] = {
        {"Escape at the n1 menu", [this] { pc.key(key::escape); }},
        {"Escape at the n2 menu", [this] { material(1, kWater), pc.key(key::escape); }},
        {"Escape at a typed index", [this] { material(1, kOwn), pc.type("1.5"), pc.key(key::escape); }},
        {"n after the answer", [this] { material(1, kWater), material(kWater, kVacuum), pc.type("n"); }},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        start(kCritical);
        w.keys();
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_TRUE(screen_contains("Total Internal Reflection"));
        EXPECT_FALSE(screen_contains("Material n"));
        EXPECT_FALSE(screen_contains("ENTER REFRACTIVE INDEXES"));
        EXPECT_EQ(text_at(23, 14, 65), std::string(65, ' '));  // the notice went with the solver
    }
}

// No solver of Optics has an explanation: F1 leaves a menu as it was.
TEST_F(OpticsTest, F1AtTheirMenusKeepsTheMenu) {
    struct Where {
        const char* name;
        // Brings the program just as far as the menu under test; the loop then adds F1 as the last
        // key, so the screen read is the one F1 left.
        std::function<void()> keys;
        std::string_view title;
    };
    const Where menus[] = {
        {"material n1", [this] { start(kCritical); }, "Material n1"},
        {"material n2", [this] { start(kBrewster), material(1, kWater); }, "Material n2"},
        {"Rayleigh's variables", [this] { start(kRayleigh); }, "Solve Variable"},
        {"speed's variables", [this] { start(kSpeed); }, "Solve Variable"},
    };
    for (const Where& w : menus) {
        SCOPED_TRACE(w.name);
        w.keys();
        pc.extended(key::f1);
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_TRUE(screen_contains(w.title));
        // The title alone could still be visible beside an explanation, so the heading of such a
        // window is ruled out too.
        EXPECT_FALSE(screen_contains("Information on"));
    }
}

TEST_F(OpticsTest, InterferenceDataThatCannotBeShowsTheBoxThenTheQuestion) {
    start(kInterference);
    // The ratio of wavelength to slit distance is 1 here, the first value refused. With no key
    // after the data, the run stops with the box still open.
    pc.type("1e-4\r1\r1e-4\r");  // the wavelength as large as the slit distance
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(11, 21, 39), "Error in data - recheck and enter again");
    EXPECT_EQ(attr_at(11, 21), colours().error_message);
    EXPECT_EQ(attr_at(10, 19), colours().menu_text);  // the frame

    start(kInterference);
    // The same data with one more key, the blank at the end, which closes the box. What is read
    // now is the state after it: no results, and the question about another pass.
    pc.type("1e-4\r1\r1e-4\r ");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_FALSE(screen_contains("Error in data"));
    EXPECT_FALSE(screen_contains("Angular displacement"));
    EXPECT_NE(row(23).find(kAnother), std::string::npos);
}

// F1 ends an interference entry like Enter; Escape leaves.
TEST_F(OpticsTest, InterferencePromptKeys) {
    start(kInterference);
    pc.type("1e-4");
    pc.extended(key::f1);
    ASSERT_TRUE(run_topic_menu().script_ended);
    // Row 9 holds the second prompt, so its presence proves that F1 accepted the unfinished first
    // entry and moved on.
    EXPECT_NE(row(9).find("Enter distance to Screen"), std::string::npos);

    start(kInterference);
    pc.type("1e-4\r");
    pc.key(key::escape);
    ASSERT_TRUE(run_topic_menu().script_ended);
    // Escape at the second prompt abandons the first entry too, and both prompts are cleared
    // before the topic menu returns.
    EXPECT_FALSE(screen_contains("Enter distance"));
    EXPECT_TRUE(screen_contains("Interference Patterns"));
}

// The result lines a user reads and, saved to register 1, the value offered.
struct ResultCase {
    const char* name;
    Item item;
    int variable;
    const char* keys;
    std::vector<Line> lines;
    // The unrounded result. For the index the screen shows 1.330 while 1.3299999997515615 is
    // saved. A refused calculation offers 0.
    double saved;
};

const ResultCase kResults[] = {
    {"Rayleigh wavelength", kRayleigh, 1, "0.1\r6.71e-6\r",
     {{15, 5, "Wavelength         : 5.500e-007 m"}, {16, 5, "                     5.500e+003 Angstroms"}}, 5.5e-7},
    {"Rayleigh lens diameter", kRayleigh, 2, "5.5e-7\r6.71e-6\r", {{16, 5, "Diameter of lens   : 0.100 m"}}, 0.1},
    {"Rayleigh separation", kRayleigh, 3, "5.5e-7\r0.1\r",
     {{15, 35, "6.710e-006 radians", &ColourScheme::menu_box}}, 6.71e-6},
    {"index from the speed in water", kSpeed, 1, "225407863.2\r", {{15, 5, "Index of Refraction      : 1.330"}},
     1.3299999997515615},
    {"speed in water", kSpeed, 2, "1.33\r", {{15, 5, "Speed of Light in Medium : 2.254e+008 m/s"}},
     225407863.15789473},
    {"speed at a negative index", kSpeed, 2, "-1.33\r", {{15, 5, kIndexNotPositive, &ColourScheme::error_message}},
     0.0},
    {"index at a negative speed", kSpeed, 1, "-3e8\r",
     {{15, 5, "The speed of light in a medium must be greater than zero.", &ColourScheme::error_message}}, 0.0},
};

TEST_F(OpticsTest, ResultLinesAndTheValueSaved) {
    for (const ResultCase& c : kResults) {
        SCOPED_TRACE(c.name);
        reset_program();
        // No case expects -1, so a save that does not happen cannot pass for a saved value, not
        // even where 0 is expected.
        registers()[1] = -1.0;
        start(c.item, c.variable);
        pc.type(c.keys);
        ASSERT_TRUE(run_topic_menu().script_ended);
        for (const Line& line : c.lines) EXPECT_TRUE(shows_line(line)) << line.text << "\n" << screen();
        // Negative values get a message and not the divide-by-zero box.
        EXPECT_FALSE(screen_contains(kDivideByZero));

        start(c.item, c.variable);
        // At the save menu s chooses saving, 1 is the register and Enter confirms it.
        pc.type(std::string(c.keys) + "s1\r");
        ASSERT_TRUE(run_topic_menu().script_ended);
        // The tolerance is relative, as the values run from 5.5e-7 to 2.25e8. Where 0 is expected
        // it becomes 0 too, so the register must then hold exactly 0.
        EXPECT_NEAR(registers()[1], c.saved, c.saved * 1e-12);
    }
}

// A zero entered, or a zero divisor: the box, no result lines, 0 offered.
TEST_F(OpticsTest, ZerosShowTheBoxAndOfferZero) {
    const struct {
        const char* name;
        Item item;
    int variable;
        const char* keys;
    } cases[] = {
        {"separation with no lens", kRayleigh, 3, "5.5e-7\r0\r"},
        {"separation of no wavelength", kRayleigh, 3, "0\r0.1\r"},
        {"lens with no separation", kRayleigh, 2, "5.5e-7\r0\r"},
        {"wavelength with no lens", kRayleigh, 1, "0\r6.71e-6\r"},
        {"speed at index 0", kSpeed, 2, "0\r"},
        {"index at speed 0", kSpeed, 1, "0\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        registers()[1] = 7.0;
        start(c.item, c.variable);
        pc.type(c.keys);
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_TRUE(screen_contains(kDivideByZero));

        start(c.item, c.variable);
        pc.type(std::string(c.keys) + " s1\r");
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_EQ(registers()[1], 0.0);
        EXPECT_EQ(text_at(15, 5, 40), std::string(40, ' '));
        EXPECT_EQ(text_at(16, 5, 40), std::string(40, ' '));
    }
}

TEST_F(OpticsTest, TopicMenuScreenAndItsWaysOut) {
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(4, 34, 10), "> OPTICS <");
    EXPECT_EQ(section_title(0), "> OPTICS <");
    EXPECT_EQ(text_at(23, 14, 65), std::string(65, ' '));
    EXPECT_NE(row(7).find("Select"), std::string::npos);
    EXPECT_EQ(text_at(8, 26, 25), "Total Internal Reflection");
    EXPECT_EQ(text_at(14, 26, 19), "Return to main menu");
    EXPECT_EQ(attr_at(8, 26), colours().selected_text);

    pick_topic(kReturn);
    ASSERT_TRUE(run_topic_menu().returned);
    EXPECT_FALSE(screen_contains("> OPTICS <"));

    pick_topic(kConversion);
    pc.key(key::escape);
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(4, 34, 10), "> OPTICS <");
    EXPECT_EQ(attr_at(13, 26), colours().selected_text);
}

}  // namespace
