// The energy, work and gravitation solvers of Physics - Level 2, driven from
// the topic menu by keys: the screen a user reads, the guards, and what
// reaches a register.
#include <string>
#include <vector>

#include "physics_level2_test_support.h"

namespace {

using namespace level2;

using PhysicsLevel2Energy = PhysicsLevel2Test;

// Plays keys into the energy, work, gravitation and centre of mass solvers and checks the work
// area as text, the colour of chosen cells and the number offered for saving. work_area_after()
// and offered() take the item, the unknown and the keys and each make a run of their own, so a
// test that wants both plays the keys twice. Elsewhere start() queues the keys, run_topic_menu()
// plays them and the screen is read after that. An '@' among the keys is F1. Runs within one test
// share the screen and the registers, so the order of the calls matters.
TEST_F(PhysicsLevel2Energy, MechanicalEnergyWithTheDefaultGravity) {
    EXPECT_EQ(work_area_after(kMechanical, 0, "2\r\r10\r3\r"),
              "\n"
              "                       Calculation of Mechanical Energy.\n"
              "                           Formula: E = mgh + 1/2mv²\n"
              "\n\n"
              "         Enter Mass      (kg)          : 2 kg\n"
              "         Enter Gravity   (Enter = 9.8) : 9.8 m/s²\n"
              "         Enter height    (meters)      : 10 m\n"
              "         Enter Velocity  (meters/sec)  : 3 m/s\n"
              "\n"
              "         Mechanical Energy : 205.000 Joules\n"
              "\n\n\n"
              + std::string(kSaveMenuRows));
    EXPECT_EQ(attr_at(6, 24), colours().menu_box);
    EXPECT_EQ(attr_at(11, 42), colours().menu_box);   // the default's echo
    EXPECT_EQ(attr_at(15, 10), colours().menu_box);   // the result
    // Height gives 2 * 9.8 * 10 = 196 J and motion ½ * 2 * 3² = 9 J, together 205.
    EXPECT_DOUBLE_EQ(offered(kMechanical, 0, "2\r\r10\r3\r"), 205.0);
}

struct Case {
    const char* name;
    Item item;
    int variable;
    // An '@' in the gravity field closes it as \r would, which is why "9.8@10\r" has no \r between
    // gravity and height.
    const char* keys;
    std::vector<Line> lines;
    // The number behind the result line, as the save menu would store it; the line itself shows it
    // rounded.
    double offered;
    std::string_view absent = {};  // nowhere on the screen
};

// The spring rows share one set of numbers: k = 2² * 3 = 12, w = √(12 / 3) = 2, m = 12 / 2² = 3,
// and T = 2π / 2 = 3.142 for all three. The spring's work is ½ * 100 * (0.1² - 0²) = 0.5 J. The
// particle's is ½ * 2 * 10² = 100 J, and with 1.602e-13 J to the MeV that is 6.242e+014. A gravity
// typed as 0 counts as the default 9.8 here, while a negative one is kept.
const Case kCases[] = {
    {"mechanical energy, gravity typed as 0", kMechanical, 0, "2\r0\r10\r3\r",
     {{11, 42, "9.8 m/s²", &ColourScheme::menu_box}, {15, 10, "Mechanical Energy : 205.000 Joules", &ColourScheme::menu_box}},
     205.0},
    {"mechanical energy, F1 in the gravity field takes it", kMechanical, 0, "2\r9.8@10\r3\r",
     {{11, 42, "9.8 m/s²", &ColourScheme::menu_box},
      {15, 10, "Mechanical Energy : 205.000 Joules", &ColourScheme::menu_box}},
     205.0},
    {"kinetic energy", kKinetic, 1, "4\r5\r", {{14, 10, "Kinetic Energy   : 50.000 Joules"}}, 50.0},
    {"mass from kinetic energy", kKinetic, 2, "5\r50\r", {{17, 10, "Mass             : 4.000 kg"}}, 4.0},
    {"spring constant, with the period", kAngularFrequency, 2, "2\r3\r",
     {{14, 10, "Spring Constant  : 12.000 N/m", &ColourScheme::menu_box},
      {16, 10, "Period  T: 3.142 sec", &ColourScheme::menu_box}},
     12.0},
    {"angular frequency", kAngularFrequency, 1, "12\r3\r",
     {{14, 10, "Angular Frequency  : 2.000 rad/sec", &ColourScheme::menu_box}, {16, 10, "Period  T: 3.142 sec", &ColourScheme::menu_box}},
     2.0},
    {"mass on the spring", kAngularFrequency, 3, "2\r12\r",
     {{14, 10, "Mass    (Kg)     : 3.000 kilograms", &ColourScheme::menu_box}, {16, 10, "Period  T: 3.142 sec", &ColourScheme::menu_box}},
     3.0},
    {"no spring: no frequency, no period and no message", kAngularFrequency, 1, "0\r3\r",
     {{14, 10, "Angular Frequency  : 0.000e+000 rad/sec", &ColourScheme::menu_box}}, 0.0, "Period"},
    {"work done by a spring", kSpring, 0, "0.1\r0\r100\r",
     {{11, 10, "Enter Final Location   (meters): 0 m"}, {15, 10, "Work done : 0.500 Joules", &ColourScheme::menu_box}},
     0.5},
    {"work to accelerate a particle", kParticleWork, 0, "0\r10\r2\r",
     {{8, 10, "Formula :W = ½mVf² - ½mVi²", &ColourScheme::menu_box},
      {15, 10, "Work done : 100.000 Joules", &ColourScheme::menu_box},
      {16, 10, "Work done : 6.242e+014 Mev", &ColourScheme::menu_box}},
     100.0},
    {"potential energy carries no unit", kPotential, 0, "2\r\r10\r",
     {{11, 41, "9.8 m/s²", &ColourScheme::menu_box}, {15, 10, "Potential Energy : 196.000  ", &ColourScheme::menu_box}},
     196.0},
    {"a negative gravity is used as entered", kPotential, 0, "2\r-9.8\r10\r",
     {{11, 41, "-9.8 m/s²", &ColourScheme::menu_box}, {15, 10, "Potential Energy : -196.000", &ColourScheme::menu_box}}, -196.0},
};

TEST_F(PhysicsLevel2Energy, ResultLinesAndTheValueOffered) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        start(c.item, c.variable, c.keys);
        ASSERT_TRUE(run_topic_menu().script_ended);
        for (const Line& line : c.lines) EXPECT_TRUE(shows(line)) << work_area();
        // A frequency of 0 leaves no period to compute, and that must pass in silence: neither the
        // box nor a period line.
        EXPECT_FALSE(screen_contains(kDivideByZero));
        // The empty case is asked first, because an empty text would be found on any screen.
        EXPECT_TRUE(c.absent.empty() || !screen_contains(c.absent)) << c.absent;
        // Plays the same keys again for the number itself. The small tolerance is for inputs such
        // as 0.1, which have no exact binary form.
        EXPECT_NEAR(offered(c.item, c.variable, c.keys), c.offered, 1e-9);
    }
}

TEST_F(PhysicsLevel2Energy, KineticEnergySolvedForTheVelocity) {
    EXPECT_EQ(work_area_after(kKinetic, 3, "4\r50\r"),
              "         Kinetic Energy Solver\n"
              "         K = 1/2*m*v²                            ╔═════════════════╗\n"
              "                                                 ║ SOLVE VELOCITY  ║\n"
              "                                                 ╚═════════════════╝\n"
              "\n"
              "         Enter Mass         (k/g) : 4 kg\n"
              "\n"
              "         Enter Kinetic Energy (J) : 50 Joules\n"
              "\n"
              "         Velocity  : 5.000 m/s\n"
              "\n\n\n\n"
              + std::string(kSaveMenuRows));
    EXPECT_EQ(attr_at(7, 52), colours().menu_box);
    EXPECT_EQ(attr_at(14, 10), colours().menu_text);
    // v = √(2 * 50 / 4) = 5 m/s.
    EXPECT_DOUBLE_EQ(offered(kKinetic, 3, "4\r50\r"), 5.0);
}

// The period is printed two rows below the result, here T = 2π / 2 with the frequency that was
// typed in.
TEST_F(PhysicsLevel2Energy, AngularFrequencySolvedForTheSpringConstant) {
    EXPECT_EQ(work_area_after(kAngularFrequency, 2, "2\r3\r"),
              "    This function solves the Angular Frequency\n"
              "    Formula used is: w=√(k/m)                 ╔════════════════════════════╗\n"
              "                                              ║ SOLVE FOR SPRING CONSTANT  ║\n"
              "                                              ╚════════════════════════════╝\n"
              "         Enter angular frequency       : 2 rad/sec\n"
              "\n"
              "         Enter mass        (Kilograms) : 3 kg\n"
              "\n\n"
              "         Spring Constant  : 12.000 N/m\n"
              "\n"
              "         Period  T: 3.142 sec\n"
              "\n\n"
              + std::string(kSaveMenuRows));
}

// Division guards show the box in place of the line and offer 0; a square
// root of a negative ratio is said in words, in the error colour, and offers 0.
TEST_F(PhysicsLevel2Energy, RefusalsOfferZero) {
    struct Refusal {
        const char* name;
        Item item;
        int variable;
        const char* keys;
        std::string_view message;  // empty: the divide-by-zero box
    } refusals[] = {
        {"mass with v = 0", kKinetic, 2, "0\r50\r", {}},
        {"velocity with m = 0", kKinetic, 3, "0\r50\r", {}},
        // A mass or a kinetic energy typed negative: said in words, not v = 5 m/s from m -4, K -50.
        {"velocity with K < 0", kKinetic, 3, "4\r-50\r", "The kinetic energy can not be negative."},
        {"velocity with m and K < 0", kKinetic, 3, "-4\r-50\r", "A mass can not be negative."},
        {"kinetic energy with m < 0", kKinetic, 1, "-4\r5\r", "A mass can not be negative."},
        {"mass with K < 0", kKinetic, 2, "5\r-50\r", "The kinetic energy can not be negative."},
        {"angular frequency with m < 0", kAngularFrequency, 1, "12\r-3\r", "A mass can not be negative."},
        {"angular frequency with m = 0", kAngularFrequency, 1, "12\r0\r", {}},
        {"angular frequency with k < 0", kAngularFrequency, 1, "-12\r3\r", "The spring constant can not be negative."},
        {"mass with k < 0", kAngularFrequency, 3, "2\r-12\r", "The spring constant can not be negative."},
        {"mass with w = 0", kAngularFrequency, 3, "0\r12\r", {}},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        start(r.item, r.variable, r.keys);
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_EQ(screen_contains(kDivideByZero), r.message.empty());
        if (!r.message.empty()) {
            EXPECT_TRUE(shows({14, 10, r.message, &ColourScheme::error_message})) << work_area();
        }
        EXPECT_EQ(offered(r.item, r.variable, std::string(r.keys) + (r.message.empty() ? " " : "")), 0.0);
        EXPECT_FALSE(screen_contains("Period"));
    }
}

TEST_F(PhysicsLevel2Energy, VariableMenusKeepTheirChoiceIgnoreF1AndLeaveByTheirLastItem) {
    for (Item item : {kKinetic, kAngularFrequency}) {
        SCOPED_TRACE(item);
        start(item, 3, "2\r2\rn@");  // New values, then F1 at the menu
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_EQ(attr_at(8, 52), colours().selected_text) << "item 3 is highlighted again\n" << screen();
        EXPECT_FALSE(screen_contains("Information on"));

        start(item, 4, "");
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_TRUE(topic_item_highlighted(item));
        EXPECT_EQ(text_at(5, 5, 40), std::string(40, ' '));
    }
}

// Without an information screen, Escape or F1 at any prompt leaves; Escape
// in a gravity field leaves too.
TEST_F(PhysicsLevel2Energy, EscapeOrF1AtAPromptLeaves) {
    // The rows try first, middle and last prompts, since each prompt has to pass the wish to leave
    // on to its solver.
    const SolverKeys ways[] = {
        {"F1 at the first prompt", kMechanical, 0, "@"},
        {"Escape in the gravity field", kMechanical, 0, "2\r\x1b"},
        {"Escape in the potential energy's gravity field", kPotential, 0, "2\r\x1b"},
        {"F1 at the second prompt", kSpring, 0, "1\r@"},
        {"Escape at the last prompt", kParticleWork, 0, "0\r10\r\x1b"},
        {"F1 at the kinetic energy's prompt", kKinetic, 1, "@"},
        {"Escape at the gravitational prompts", kGravitational, 0, "1\r\x1b"},
    };
    for (const SolverKeys& w : ways) {
        SCOPED_TRACE(w.name);
        start(w.item, w.variable, w.keys);
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_TRUE(topic_item_highlighted(w.item));
        EXPECT_FALSE(screen_contains("Select Option"));
        EXPECT_FALSE(screen_contains("Information on"));
    }
}

TEST_F(PhysicsLevel2Energy, GravitationalForce) {
    EXPECT_EQ(work_area_after(kGravitational, 0, "5.97e24\r70\r6.371e6\r"),
              "\n"
              "         This selection calculates gravitational force\n"
              "         between two particles of mass m1 and m2.\n"
              "         Formula :Fg = G*(m1*m2/r2)\n"
              "\n"
              "         Enter mass of object one      (kg)   : 5.97e24 kg\n"
              "         Enter mass of object two      (kg)   : 70 kg\n"
              "         Distance between particles  (meters) : 6.371e6 m\n"
              "\n"
              "         Gravitational Force  : 686.725 N\n"
              "\n\n\n\n"
              + std::string(kSaveMenuRows));
    EXPECT_EQ(attr_at(6, 10), colours().menu_box);
    // The screen rounds to 686.725 N; this compares the unrounded force.
    EXPECT_NEAR(offered(kGravitational, 0, "5.97e24\r70\r6.371e6\r"), 686.7252164166714, 1e-9);
}

// r = 0: the box, and the value offered stays the last force had (G itself
// on the first pass); New values asks again on the same screen.
TEST_F(PhysicsLevel2Energy, GravitationalForceAtNoDistance) {
    start(kGravitational, 0, "1\r1\r0\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_TRUE(screen_contains(kDivideByZero));
    EXPECT_EQ(offered(kGravitational, 0, "1\r1\r0\r "), 6.67e-11);

    EXPECT_NEAR(offered(kGravitational, 0, "5.97e24\r70\r6.371e6\rn1\r1\r0\r "), 686.7252164166714, 1e-9);
    EXPECT_EQ(text_at(6, 10, 20), "This selection calcu") << "the screen was kept";
    EXPECT_EQ(text_at(14, 10, 40), std::string(40, ' ')) << "the last force is not shown as this one's";
    EXPECT_EQ(text_at(12, 10, 44), padded("Distance between particles  (meters) : 0 m", 44));

    // The MESSAGES line says that the value offered is no new force, until the pass ends.
    constexpr std::string_view kNoNewForce = "No new force was had: the value offered is from before.";
    start(kGravitational, 0, "5.97e24\r70\r6.371e6\rn1\r1\r0\r ");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(23, 14, text_width(kNoNewForce)), kNoNewForce);
    EXPECT_EQ(attr_at(23, 14), colours().error_message);
    start(kGravitational, 0, "1\r1\r0\r n5.97e24\r70\r6.371e6\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(23, 14, 65), std::string(65, ' '));

    // A force shorter on the screen than the last one leaves none of its digits.
    start(kGravitational, 0, "1\r1\r1\rn5.97e24\r70\r6.371e6\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(14, 10, 40), padded("Gravitational Force  : 686.725 N", 40));
}

TEST_F(PhysicsLevel2Energy, CentreOfMassOfTwoParticles) {
    EXPECT_EQ(work_area_after(kCentreOfMass, 0, "2\r1\r0\r0\r3\r4\r8\r"),
              "    This function calculates Center of Mass (two axis) of 9 or\n"
              "    fewer particles.  Enter mass in (kg) and distance in (meters).\n"
              "\n"
              "    Number of particles : 2\n"
              "\n"
              "    Enter Mass 1 >  1       X Distance > 0        Y Distance > 0\n"
              "    Enter Mass 2 >  3       X Distance > 4        Y Distance > 8\n"
              "\n\n\n\n\n\n\n"
              "     Center of mass : (3.0000,6.0000)\n"
              "     Mass total     : 4.000 kg               Sum of X   : 12.000 kg·m\n"
              "                                             Sum of Y   : 24.000 kg·m\n");
    EXPECT_EQ(attr_at(5, 5), colours().menu_box);
    EXPECT_EQ(attr_at(10, 5), colours().menu_text);  // "Enter Mass 1 >"
    EXPECT_EQ(attr_at(10, 29), colours().menu_box);  // "X Distance >"
    EXPECT_EQ(attr_at(19, 6), colours().menu_text);
    EXPECT_EQ(text_at(23, 14, text_width(kAnother)), kAnother);
    EXPECT_EQ(attr_at(23, 14), colours().menu_box);
}

TEST_F(PhysicsLevel2Energy, CentreOfMassCases) {
    // No mass at all: the notice waits for a key, then the repeat question.
    start(kCentreOfMass, 0, "2\r0\r1\r1\r0\r2\r2\r");
    // The script stops at the notice. The same keys with one blank more get past it to the repeat
    // question.
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(23, 14, 32), "Error - The mass total is zero !");
    EXPECT_EQ(attr_at(23, 14), colours().error_message);
    EXPECT_FALSE(screen_contains("Center of mass :"));
    start(kCentreOfMass, 0, "2\r0\r1\r1\r0\r2\r2\r ");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(23, 14, text_width(kAnother)), kAnother);

    // y starts a new pass; any other key leaves.
    start(kCentreOfMass, 0, "1\r2\r1\r1\ry");
    ASSERT_TRUE(run_topic_menu().script_ended);
    // The last blank compared is column 27, where the count of the previous pass stood, so the
    // field must have been emptied.
    EXPECT_EQ(text_at(8, 5, 23), "Number of particles :  ");
    EXPECT_FALSE(screen_contains("Enter Mass 1"));

    // In the last row the two \r after Escape answer the X and Y fields of particle 2; only then
    // does the solver leave.
    struct Way {
        const char* name;
        const char* keys;
    } ways[] = {
        {"no particles", "0\r"},
        {"Escape at the count", "\x1b"},
        {"n at the repeat question", "1\r2\r1\r1\rn"},
        // Escape in a mass field still takes that particle's distances.
        {"Escape in a mass field", "2\r1\r1\r1\r\x1b\r\r"},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        start(kCentreOfMass, 0, w.keys);
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_TRUE(topic_item_highlighted(kCentreOfMass));
        EXPECT_FALSE(screen_contains("Number of particles"));
    }
    // The same keys without the two closing \r: the script stops while the solver is still up.
    start(kCentreOfMass, 0, "2\r1\r1\r1\r\x1b");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_TRUE(screen_contains("X Distance >")) << "the distances of the particle are still asked";
}

}  // namespace

namespace {

using namespace level2;

// One solver's result becomes another's input through a register: the
// velocity of 5 m/s from the kinetic energy is the mechanical energy's.
TEST_F(PhysicsLevel2Energy, AResultCarriedByARegisterIntoAnotherSolver) {
    // The velocity √(2 * 50 / 4) = 5 is saved in register 1, and x goes back to the topic menu
    // within the same script.
    start(kKinetic, 3, "4\r50\rs1\rx");
    pc.extended(key::down);  // from Kinetic Energy, where the highlight stays, to Mechanical Energy below it
    // The first \r opens the solver, 2\r is the mass, the bare \r takes the default gravity, 10\r
    // is the height and \r1\r recalls register 1 as the velocity. The energy is 2 * 9.8 * 10 + ½ *
    // 2 * 5² = 196 + 25 = 221 J.
    type("\r2\r\r10\r\r1\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_DOUBLE_EQ(registers()[1], 5.0);
    // A recalled number is echoed with three decimals, "5.000", while a typed one stands as it was
    // typed.
    EXPECT_TRUE(shows({13, 10, "Enter Velocity  (meters/sec)  : 5.000 m/s"})) << work_area();
    EXPECT_TRUE(shows({15, 10, "Mechanical Energy : 221.000 Joules", &ColourScheme::menu_box})) << work_area();
}

}  // namespace
