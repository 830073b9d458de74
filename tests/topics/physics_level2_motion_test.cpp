// The motion solvers of Physics - Level 2 (kinematics, projectile, drag,
// Doppler), driven from the topic menu by keys: the screen a user reads,
// the guards, and what reaches a register.
#include <string>
#include <vector>

#include "physics_level2_test_support.h"

namespace {

using namespace level2;

using PhysicsLevel2Motion = PhysicsLevel2Test;

// start picks the topic item and the entry of the solve-for menu, then types the keys into the
// prompts. The prompts skip the quantity solved for and keep fixed rows: time 9, initial velocity
// 10, acceleration 11, final velocity 12, which leaves row 10 blank here. The answer is 10 - 3 · 2
// = 4.
TEST_F(PhysicsLevel2Motion, KinematicsOneSolvedForTheInitialVelocity) {
    start(kKinematics1, 2, "2\r3\r10\r");  // t = 2, a = 3, Vf = 10
    ASSERT_TRUE(run_topic_menu().script_ended);
    // The work area starts at row 5, so the first string is row 5, the result is row 17 and the
    // menu for saving begins in row 19.
    EXPECT_EQ(work_area(),
              "                                              ╔═════════════════════════════╗\n"
              "         Translational Physics - Equation #1  ║ SOLVE FOR INITIAL VELOCITY  ║\n"
              "                                              ╚═════════════════════════════╝\n"
              "\n"
              "         Enter time in seconds            : 2 s\n"
              "\n"
              "         Enter acceleration (enter = 9.8) : 3 m/s²\n"
              "         Enter Final Velocity     (m/s)   : 10 m/s\n"
              "\n\n\n\n"
              "         Initial Velocity : 4.000 m/s\n"
              "\n"
              + std::string(kSaveMenuRows));
    EXPECT_EQ(attr_at(5, 47), colours().menu_text);   // the caption's frame
    EXPECT_EQ(attr_at(6, 49), colours().menu_box);    // and its text
    EXPECT_EQ(attr_at(6, 10), colours().menu_box);    // the heading
    EXPECT_EQ(attr_at(11, 10), colours().menu_text);  // a prompt
    EXPECT_EQ(attr_at(11, 45), colours().menu_box);   // its field
    EXPECT_EQ(attr_at(17, 10), colours().menu_text);  // the result
    EXPECT_EQ(text_at(23, 14, 20), std::string(20, ' ')) << "the F1 hint went with the first prompt";
    EXPECT_EQ(offered(kKinematics1, 2, "2\r3\r10\r"), 4.0);
}

TEST_F(PhysicsLevel2Motion, KinematicsResultLines) {
    struct Case {
        const char* name;
        Item item;
        int variable;
        const char* keys;
        std::vector<Line> lines;
    } cases[] = {
        {"final velocity, empty acceleration", kKinematics1, 1, "2\r0\r\r",
         {{11, 45, "-9.8 m/s²", &ColourScheme::menu_box}, {14, 10, "Final Velocity   : -19.600 m/s"}}},
        {"an acceleration typed as 0 is the default too", kKinematics1, 1, "2\r0\r0\r",
         {{11, 45, "-9.8 m/s²", &ColourScheme::menu_box}, {14, 10, "Final Velocity   : -19.600 m/s"}}},
        {"Escape in the acceleration field takes it like Enter", kKinematics1, 1, "2\r0\r\x1b",
         {{11, 45, "-9.8 m/s²", &ColourScheme::menu_box}, {14, 10, "Final Velocity   : -19.600 m/s"}}},
        {"acceleration", kKinematics1, 3, "2\r4\r10\r", {{14, 10, "Acceleration     : 3.000 m/s²"}}},
        {"time", kKinematics1, 4, "4\r3\r10\r", {{14, 10, "Time             : 2.000 s"}}},
        {"displacement, default acceleration", kKinematics2, 1, "2\r3\r\r",
         {{11, 45, "-9.8 m/s²", &ColourScheme::menu_box}, {14, 10, "Displacement     : -13.600 m"}}},
        {"eq 2 initial velocity", kKinematics2, 2, "2\r\r10\r", {{17, 10, "Initial Velocity : 14.800 m/s"}}},
        {"eq 2 acceleration", kKinematics2, 3, "2\r3\r10\r", {{14, 10, "Acceleration     : 2.000 m/s²"}}},
        {"time with complex roots", kKinematics2, 4, "10\r\r10\r",
         {{14, 10, "Solutions for time are complex", &ColourScheme::menu_box},
          {15, 10, "1)   1.02 + 1.00i"}, {16, 10, "2)   1.02 - 1.00i"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.item, c.variable, c.keys);
        ASSERT_TRUE(run_topic_menu().script_ended);
        for (const Line& line : c.lines) EXPECT_TRUE(shows(line)) << work_area();
        EXPECT_FALSE(screen_contains(kDivideByZero));
        EXPECT_NE(row(19).find("Select Option"), std::string::npos);
    }
}

// The equation -4.9 = -4.9 t² has the roots -1 and 1. Both are shown, the negative one too,
// although only the second is offered for saving.
TEST_F(PhysicsLevel2Motion, KinematicsTwoSolvedForTheTime) {
    start(kKinematics2, 4, "0\r\r-4.9\r");  // Vo = 0, the default acceleration, X = -4.9
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(work_area(),
              "                                                 ╔═════════════════╗\n"
              "         Translational Physics - Equation #2     ║ SOLVE FOR TIME  ║\n"
              "         Formula :(X-X0) = Vot + 1/2at²          ╚═════════════════╝\n"
              "\n\n"
              "         Enter Initial Velocity     (m/s) : 0 m/s\n"
              "         Enter acceleration (enter = 9.8) : -9.8 m/s²\n"
              "         Enter change in displacement (m) : -4.9 m\n"
              "\n"
              "         Solutions for time\n"
              "         1)   -1.00 seconds\n"
              "         2)   1.00 seconds\n"
              "\n\n"
              + std::string(kSaveMenuRows));
    EXPECT_EQ(attr_at(14, 10), colours().menu_box);
    EXPECT_EQ(attr_at(15, 10), colours().menu_text);
    EXPECT_EQ(attr_at(11, 45), colours().menu_box);
}

// Of the two roots, the one offered is the time the body gets there: the
// earliest not before the start; none (complex, or both before) offers 0.
TEST_F(PhysicsLevel2Motion, TheTimeOfferedIsTheEarliestFromTheStartOn) {
    EXPECT_DOUBLE_EQ(offered(kKinematics2, 4, "0\r\r-4.9\r"), 1.0);
    // The value offered is the unrounded number the solver worked out, not the text with two or
    // three decimals on the screen, hence the tolerance of 1e-12.
    EXPECT_NEAR(offered(kKinematics2, 4, "20\r\r15\r"), 0.9902418223482652, 1e-12);  // on the way up
    EXPECT_EQ(offered(kKinematics2, 4, "10\r\r10\r"), 0.0);   // never that high
    // Here the acceleration is typed as +9.8, which makes both roots negative, about -0.99 and
    // -3.09.
    EXPECT_EQ(offered(kKinematics2, 4, "20\r9.8\r-15\r"), 0.0);  // both before the start
    EXPECT_DOUBLE_EQ(offered(kKinematics2, 1, "2\r3\r\r"), -13.6);
}

TEST_F(PhysicsLevel2Motion, KinematicsDivisionsByZeroShowTheBoxAndOfferZero) {
    // The time, typed first, is the divisor in each row.
    const SolverKeys guards[] = {
        {"eq 1 acceleration with t = 0", kKinematics1, 3, "0\r4\r10\r"},
        {"eq 2 acceleration with t = 0", kKinematics2, 3, "0\r3\r10\r"},
        {"eq 2 initial velocity with t = 0", kKinematics2, 2, "0\r\r10\r"},
    };
    for (const SolverKeys& g : guards) {
        SCOPED_TRACE(g.name);
        start(g.item, g.variable, g.keys);
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_TRUE(screen_contains(kDivideByZero));
        // The added space closes the box. The solver then goes on to saving with 0 in place of a
        // result, and the screen of this run is what the next three checks read.
        EXPECT_EQ(offered(g.item, g.variable, std::string(g.keys) + " "), 0.0);
        EXPECT_FALSE(screen_contains(kDivideByZero));
        // Both result rows must be blank, as the initial velocity would be in row 17 and the
        // accelerations in row 14.
        EXPECT_EQ(text_at(14, 10, 30), std::string(30, ' '));
        EXPECT_EQ(text_at(17, 10, 30), std::string(30, ' '));
    }
}

TEST_F(PhysicsLevel2Motion, KinematicsF1ExplainsAtTheMenuAndTheFirstPromptOnly) {
    constexpr std::string_view kOpening = "MOTION WITH CONSTANT ACCELERATION - This function is one of";
    // A variable of 0 picks nothing, so F1 arrives while the solve-for menu is up.
    start(kKinematics1, 0, "");
    pc.extended(key::f1);
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_TRUE(screen_contains(kOpening));
    EXPECT_EQ(text_at(6, 7, 1), "╔") << "a box 64 columns wide, centred, from row 6";

    start(kKinematics2, 4, "");  // solving for the time, the velocity is the first prompt
    pc.extended(key::f1);
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_TRUE(screen_contains("MOTION WITH CONSTANT ACCELERATION - This function the second of 2"));

    start(kKinematics1, 1, "2\r");  // F1 at the second prompt leaves
    pc.extended(key::f1);
    ASSERT_TRUE(run_topic_menu().script_ended);
    // No information box opened; the topic menu is back, on the item the solver was started from.
    EXPECT_FALSE(screen_contains("Information on"));
    EXPECT_TRUE(topic_item_highlighted(kKinematics1));
}

TEST_F(PhysicsLevel2Motion, KinematicsVariableMenuKeepsItsChoiceAndLeavesByItsLastItem) {
    // The n answers the menu for saving, after which the solve-for menu comes back on its third
    // entry, in row 8.
    start(kKinematics1, 3, "2\r4\r10\rn");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(8, 52, 12), "Acceleration");
    EXPECT_EQ(attr_at(8, 52), colours().selected_text);

    // Entry 5 follows the four quantities and leaves the solver.
    start(kKinematics2, 5, "");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_TRUE(topic_item_highlighted(kKinematics2));
    // The heading in row 6 has to go too, since the box of the topic menu starts only in row 7.
    EXPECT_EQ(text_at(6, 10, 20), std::string(20, ' '));
}

TEST_F(PhysicsLevel2Motion, ProjectileRangeThenAnAngleChangedThroughModifySelect) {
    EXPECT_EQ(work_area_after(kProjectile, 0, "10\r\r45\r"),
              "              * Projectile Motion in a vacuum *\n"
              "\n\n\n"
              "         Enter Initial Velocity (m/s) : 10 m/s\n"
              "         Enter Gravity (ret=9.8 m/s²) : 9.8 m/s²\n"
              "         Enter Launch Angle (degrees) : 45 degrees\n"
              "                                                      ╔══►Modify Select◄══╗\n"
              "                                                      ║ Initial Velocity  ║\n"
              "         X Displacement     : 10.204 meters           ║ Gravity           ║\n"
              "                                                      ║ Launch Angle      ║\n"
              "                                                      ║ Exit              ║\n"
              "                                                      ╚═══════════════════╝\n"
              "\n\n\n\n");
    EXPECT_EQ(attr_at(5, 15), colours().menu_box);
    EXPECT_EQ(attr_at(10, 41), colours().menu_box);  // the default's echo
    EXPECT_EQ(attr_at(14, 10), colours().menu_text);
    EXPECT_EQ(attr_at(13, 57), colours().selected_text) << "Modify Select starts on its first item";

    start(kProjectile, 0, "10\r\r45\r");
    pick(3);
    pc.type("30\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(11, 10, 44), padded("Enter Launch Angle (degrees) : 30 degrees", 44));
    EXPECT_EQ(text_at(14, 10, 40), padded("X Displacement     : 8.837 meters", 40));
    EXPECT_EQ(attr_at(15, 57), colours().selected_text) << "the highlight stays on the value just changed";

    // The gravity asked again: nothing of its longest echo is left beside the field.
    start(kProjectile, 0, "10\r-1.234567e-12\r45\r");
    pick(2);
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(10, 41, 20), std::string(20, ' '));
}

TEST_F(PhysicsLevel2Motion, ProjectileCases) {
    struct Case {
        const char* name;
        const char* keys;
        std::vector<Line> lines;
    } cases[] = {
        {"a gravity of -9.8 is taken as its size", "10\r-9.8\r45\r",
         {{10, 41, "-9.8 m/s²", &ColourScheme::menu_box}, {14, 10, "X Displacement     : 10.204 meters"}}},
        {"a gravity of 0 is the default", "10\r0\r45\r",
         {{10, 41, "9.8 m/s²", &ColourScheme::menu_box}, {14, 10, "X Displacement     : 10.204 meters"}}},
        {"F1 in the gravity field takes it like Enter", "10\r@45\r",
         {{10, 41, "9.8 m/s²", &ColourScheme::menu_box}, {14, 10, "X Displacement     : 10.204 meters"}}},
        {"nothing thrown", "0\r\r0\r", {{14, 10, "X Displacement     : 0.000e+000 meters"}}},
        {"F1 at Modify Select asks nothing and shows the range again", "10\r\r45\r@",
         {{14, 10, "X Displacement     : 10.204 meters"}, {12, 55, "╔══►Modify Select◄══╗", &ColourScheme::menu_box}}},
        // A shorter range leaves nothing of a longer one behind it.
        {"a new velocity", "1000\r\r45\r\r10\r", {{14, 10, "X Displacement     : 10.204 meters           "}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(kProjectile, 0, c.keys);
        ASSERT_TRUE(run_topic_menu().script_ended);
        for (const Line& line : c.lines) EXPECT_TRUE(shows(line)) << work_area();
    }
}

TEST_F(PhysicsLevel2Motion, ProjectileWaysOut) {
    struct Way {
        const char* name;
        const char* keys;
        // 0 means that the keys alone lead out; 4 is Exit, below the three values that can be
        // changed.
        int modify_item = 0;  // then picked in "Modify Select"
    } ways[] = {
        {"Escape at the velocity", "\x1b"},
        {"Escape in the gravity field", "10\r\x1b"},
        {"Escape at the angle", "10\r\r\x1b"},
        {"Exit of Modify Select", "10\r\r45\r", 4},
        {"Escape at Modify Select", "10\r\r45\r\x1b"},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        start(kProjectile, 0, w.keys);
        if (w.modify_item != 0) pick(w.modify_item);
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_TRUE(topic_item_highlighted(kProjectile));
        EXPECT_FALSE(screen_contains("Projectile Motion in a vacuum"));
    }

    // F1 at the angle leaves too, with the work area cleared.
    pick_topic(kProjectile);
    pc.type("10\r\r");
    // What F1 does depends on the prompt: it explains at the velocity, takes the default at the
    // gravity and leaves here.
    pc.extended(key::f1);
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_TRUE(topic_item_highlighted(kProjectile));
    EXPECT_FALSE(screen_contains("Enter Initial Velocity"));
    EXPECT_FALSE(screen_contains("Information on"));
}

TEST_F(PhysicsLevel2Motion, ProjectileF1ExplainsAtTheVelocityOnEveryPass) {
    constexpr std::string_view kOpening = "PROJECTILE MOTION - HORIZONTAL RANGE - This function calculates";
    pick_topic(kProjectile);
    pc.extended(key::f1);
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_TRUE(screen_contains(kOpening));
    EXPECT_TRUE(screen_contains("The equation used is: R = Vo²*sin(2Θ)/a"));

    constexpr std::string_view kHint = "Press F1 for information on Projectile Motion.";
    // The same keys run twice, and pick(1) asks for the velocity a second time. Without F1, row 23
    // must show the hint again; with F1 the information must open as it did at the first prompt.
    for (const bool f1 : {false, true}) {
        pick_topic(kProjectile);
        pc.type("10\r\r45\r");
        pick(1);
        if (f1) pc.extended(key::f1);
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_EQ(screen_contains(kOpening), f1);
        if (!f1) {
            EXPECT_EQ(text_at(23, 14, text_width(kHint)), kHint);
        }
    }
}

TEST_F(PhysicsLevel2Motion, DragForceAsksForTheCoefficientUntilItIsValid) {
    for (const char* refused : {"1.5\r", "0\r", "-0.5\r"}) {
        SCOPED_TRACE(refused);
        start(kDrag, 0, std::string("10\r\r0.5\r") + refused);  // the first density: air
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_EQ(text_at(23, 14, 41), "0 < C <= 1.0 must be true - reenter data.");
        EXPECT_EQ(attr_at(23, 14), colours().error_message);
        EXPECT_EQ(text_at(15, 10, 40), padded("Enter Drag Coefficent          :", 40)) << "asked again";
    }

    EXPECT_EQ(work_area_after(kDrag, 0, "10\r\r0.5\r1.5\r0.8\r"),
              "         Velocity is assumed to be constant.\n"
              "         This function uses the formula :\n"
              "            D=½*C*p*A*V²\n"
              "\n\n\n\n"
              "         Enter Velocity     (m/s)       : 10 m/s\n"
              "         Enter Density   (kg/m cubed)   : 1.200 kg/m cubed\n"
              "         Enter Cross-sectional Area (m²): 0.5 m²\n"
              "         Enter Drag Coefficent          : 0.8\n"
              "\n"
              "         The Drag Force is : 24.000 N\n"
              "\n"
              + std::string(kSaveMenuRows));
    EXPECT_EQ(text_at(23, 14, 40), std::string(40, ' '));
    EXPECT_EQ(attr_at(13, 43), colours().menu_box);
    EXPECT_EQ(attr_at(17, 10), colours().menu_text);
    EXPECT_DOUBLE_EQ(offered(kDrag, 0, "10\r\r0.5\r0.8\r"), 24.0);
}

// With velocity 10, area 1 and coefficient 1 the force is 50 times the density: 1.2 gives 60, 1000
// gives 50000 and 0.179 gives 8.95.
TEST_F(PhysicsLevel2Motion, DragForceDensitiesAndTheZeroLine) {
    struct Case {
        const char* name;
        // Position in the density menu, from 1. The last, 7, adds a prompt for a density, so its
        // keys begin with one more number.
        int density_item;
        const char* keys;  // after the velocity 10 and the density item
        std::vector<Line> lines;
        // For a density of 0 the sentence on the screen changes, yet 0 is still offered and can be
        // saved.
        double offered;
    } cases[] = {
        {"air at 20°C", 1, "1\r1\r", {{13, 42, " 1.200 kg/m cubed", &ColourScheme::menu_box}}, 60.0},
        {"water", 2, "1\r1\r", {{13, 42, " 1.000e+003 kg/m cubed", &ColourScheme::menu_box}}, 50000.0},
        {"helium", 5, "1\r1\r", {{13, 42, " 0.179 kg/m cubed", &ColourScheme::menu_box}}, 8.95},
        {"carbon dioxide", 6, "1\r1\r",
         {{13, 42, " 1.980 kg/m cubed", &ColourScheme::menu_box}, {17, 10, "The Drag Force is : 99.000 N"}}, 99.0},
        {"a coefficient of 1.0 is taken", 1, "1\r1.0\r", {{17, 10, "The Drag Force is : 60.000 N"}}, 60.0},
        {"a negative area is taken as its size", 1, "-1\r1\r", {{17, 10, "The Drag Force is : 60.000 N"}}, 60.0},
        {"F1 at the area takes it like Enter", 1, "1@1\r", {{17, 10, "The Drag Force is : 60.000 N"}}, 60.0},
        {"a density of your own, 0", 7, "0\r1\r1\r",
         {{13, 42, " 0.000e+000 kg/m cubed", &ColourScheme::menu_box},
          {17, 10, "The Drag Force is 0 Newtons.", &ColourScheme::menu_box}}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row runs twice, once to read the result on the screen and once to save it, since
        // saving needs further keys.
        for (const bool save : {false, true}) {
            reset_program();
            // A value no row expects, so that a saved 0 can be told from a register that was never
            // written.
            registers()[9] = -1.0;
            pick_topic(kDrag);
            pc.type("10\r");
            pick(c.density_item);
            type(c.keys);
            if (save) pc.type("s9\r");
            ASSERT_TRUE(run_topic_menu().script_ended);
            if (save) {
                EXPECT_NEAR(registers()[9], c.offered, 1e-9);
                continue;
            }
            for (const Line& line : c.lines) EXPECT_TRUE(shows(line)) << work_area();
        }
    }
}

TEST_F(PhysicsLevel2Motion, DragForceDensityMenu) {
    pick_topic(kDrag);
    pc.type("10\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(13, 50, 1), "╔");
    EXPECT_NE(row(13).find("►Select Density◄"), std::string::npos);
    for (int i = 0; const char* item : {"Density of Air (20°C)", "Density of Water (4°C)", "Interstellar space",
                                         "Best Vacumn", "Helium", "Carbon Dioxide", "Enter your own"})
        EXPECT_EQ(text_at(14 + i++, 52, text_width(item)), item);
    EXPECT_EQ(attr_at(14, 52), colours().selected_text);
    EXPECT_EQ(text_at(13, 10, 32), "Enter Density   (kg/m cubed)   :");

    start(kDrag, 0, "10\r@");  // no information screen: the menu stays
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_NE(row(13).find("►Select Density◄"), std::string::npos);
    EXPECT_FALSE(screen_contains("Information on"));

    start(kDrag, 0, "10\r\x1b");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_TRUE(topic_item_highlighted(kDrag));
    EXPECT_FALSE(screen_contains("Enter Density"));
}

TEST_F(PhysicsLevel2Motion, DopplerShift) {
    // With both at rest each direction keeps the source's 1000 Hz, printed as 1.000e+003.
    EXPECT_EQ(work_area_after(kDoppler, 0, "0\r0\r1000\r"),
              "                                █ Dopler Shift █\n"
              "\n\n"
              "    Enter detector speed (m/s)     : 0 m/s\n"
              "    Enter source speed  (m/s)      : 0 m/s\n"
              "    Enter frequency of source (Hz) : 1000 Hz\n"
              "\n"
              "    Observed Frequency - Object/Source moving away   :  1.000e+003 Hz\n"
              "    Observed Frequency - Object/Source moving toward :  1.000e+003 Hz\n"
              "\n\n\n\n\n"
              + std::string(kSaveMenuRows));
    EXPECT_EQ(attr_at(5, 33), colours().menu_box);
    EXPECT_EQ(attr_at(12, 5), colours().menu_text);
    // The moving-away line is the one offered: f (c - vd) / (c + vs), sound at 343 m/s.
    EXPECT_NEAR(offered(kDoppler, 0, "10\r20\r500\r"), 500.0 * (343 - 10) / (343 + 20), 1e-9);

    pick_topic(kDoppler);
    pc.extended(key::f1);
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_TRUE(screen_contains("DOPLER SHIFT- The pitch of a sound changes when its source or"));
    EXPECT_EQ(text_at(5, 7, 1), "╔") << "the Doppler screen stands from row 5";
}

// A source at the speed of sound: that line's denominator is zero, so the
// line gives way to the divide-by-zero box, as every zero divisor does.
TEST_F(PhysicsLevel2Motion, DopplerSourceAtTheSpeedOfSound) {
    // Toward would divide by 343 - 343, while away is 1000 · 343 / 686 = 500 and is still shown.
    start(kDoppler, 0, "0\r343\r1000\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_TRUE(screen_contains(kDivideByZero));
    EXPECT_TRUE(shows({12, 5, "Observed Frequency - Object/Source moving away   :  500.000 Hz"}));
    // The space closes the box, and saving gets the moving-away result, which the failed line does
    // not touch.
    EXPECT_NEAR(offered(kDoppler, 0, "0\r343\r1000\r "), 500.0, 1e-9);
    EXPECT_EQ(text_at(13, 5, 20), std::string(20, ' '));

    // The sign turns it round: now away would divide by zero. As that is the line offered, saving
    // gets 0, although the toward line shows 500.
    start(kDoppler, 0, "0\r-343\r1000\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_TRUE(screen_contains(kDivideByZero));
    EXPECT_EQ(offered(kDoppler, 0, "0\r-343\r1000\r "), 0.0);
    EXPECT_EQ(text_at(12, 5, 20), std::string(20, ' '));
    EXPECT_TRUE(shows({13, 5, "Observed Frequency - Object/Source moving toward :  500.000 Hz"}));
}

}  // namespace
