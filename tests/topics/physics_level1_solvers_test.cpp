// The six solvers of Physics - Level 1, driven from the topic menu by keys:
// the result lines a user reads, the guards, and what reaches a register.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "physics_level1_test_support.h"
#include "winkit/screen.h"

namespace {

// The solvers' items and their unknowns, by the texts a user reads.
constexpr std::string_view kNewton = "Newtons Second Law";
constexpr std::string_view kMomentum = "Momentum";
constexpr std::string_view kHooke = "Hooke's Law";
constexpr std::string_view kWaveNumbers = "Wave Numbers";
constexpr std::string_view kWaveVelocity = "Wave Velocity along a string";
constexpr std::string_view kCircular = "Uniform Circular Motion";

struct ResultCase {
    const char* name;
    std::string_view item;
    std::string_view variable;  // the item of the variable menu, empty for solvers without one
    // Each value is closed by \r. For the acceleration an empty field and a typed 0 differ:
    // "2\r\r" takes -9.8 and gives -19.6 N, while "2\r0\r" gives 0 N.
    const char* keys;
    std::vector<Line> lines;
};

const ResultCase kResults[] = {
    {"force, default acceleration", kNewton, "Force", "2\r\r",
     {{11, 37, "-9.8 m/s²", &ColourScheme::menu_box}, {14, 10, "Force        : -19.600 Newtons"}}},
    {"force, typed acceleration", kNewton, "Force", "3\r-2\r", {{14, 10, "Force        : -6.000 Newtons"}}},
    {"force, acceleration typed as 0", kNewton, "Force", "2\r0\r",
     {{11, 37, "0", &ColourScheme::menu_box}, {11, 38, " m/s²"}, {14, 10, "Force        : 0.000e+000 Newtons"}}},
    {"acceleration", kNewton, "Acceleration", "4\r10\r", {{14, 10, "Acceleration : 2.500 m/s²"}}},
    {"mass", kNewton, "Mass", "2\r10\r", {{17, 10, "Mass         : 5.000 kg"}}},
    {"momentum", kMomentum, "Momentum", "3\r4\r", {{14, 10, "Momentum         : 12.000 Kg · m/s"}}},
    {"velocity", kMomentum, "Velocity", "4\r10\r", {{14, 10, "Velocity         : 2.500 m/s"}}},
    {"mass from momentum", kMomentum, "Mass", "4\r10\r", {{17, 10, "Mass             : 2.500 kg"}}},
    {"Hooke force", kHooke, "Force", "5\r2\r",
     {{14, 10, "Force            : -10.000 Newtons", &ColourScheme::menu_box}}},
    {"spring constant", kHooke, "Spring Constant", "-10\r2\r", {{14, 10, "Spring Constant  : 5.000 N/m"}}},
    {"distance", kHooke, "Distance", "-10\r5\r", {{14, 10, "Distance         : 2.000 meters"}}},
    {"wave numbers at 2 m", kWaveNumbers, "", "2\r",
     {{10, 5, "Wave Number             1/lambda = 0.500 m^-1", &ColourScheme::menu_box},
      {11, 5, "Angular Wave Number   2*π/lambda = 3.142 radian/meter", &ColourScheme::menu_box},
      {12, 5, "Frequency               c/lambda = 1.499e+008 cycles/sec", &ColourScheme::menu_box},
      {13, 5, "Period                       1/f = 6.671e-009 seconds", &ColourScheme::menu_box}}},
    {"wave velocity from the string's mass", kWaveVelocity, "", "100\r0\r2\r0.02\r",
     {{14, 5, "Wave Velocity         = 100.000 m/s"},
      {15, 5, "Mass of string        = 0.020 kg"},
      {16, 5, "Travel time of pulse  = 0.020 sec"},
      {17, 5, "Linear Density        = 1.000e-002 kg/m"}}},
    {"wave velocity from the density", kWaveVelocity, "", "100\r0.04\r3\r",
     {{14, 5, "Wave Velocity         = 50.000 m/s"},
      {15, 5, "Mass of string        = 0.120 kg"},
      {16, 5, "Travel time of pulse  = 0.060 sec"}}},
    {"wave velocity of a taut, very light string", kWaveVelocity, "", "1e308\r1e-300\r2\r",
     {{14, 5, "Wave Velocity         = 1.000e+304 m/s"},
      {16, 5, "Travel time of pulse  = 2.000e-304 sec"}}},
    {"circular motion at rest", kCircular, "", "0\r5\r", {{14, 5, "Acceleration   : 0.000e+000 m/s²"}}},
    {"circular motion", kCircular, "", "10\r5\r", {{14, 5, "Acceleration   : 20.000 m/s²"}}},
};

class PhysicsLevel1Solvers : public PhysicsLevel1Test {
protected:
    // Opens a solver from the topic menu, picks its unknown and types keys.
    void start(std::string_view item, std::string_view variable, std::string_view keys) {
        choose_item(item);
        if (!variable.empty()) choose_item(variable);
        pc.type(keys);
    }
};

TEST_F(PhysicsLevel1Solvers, ResultLines) {
    for (const ResultCase& c : kResults) {
        SCOPED_TRACE(c.name);
        start(c.item, c.variable, c.keys);
        // The keys end with the last answer, so the run stops inside the solver with its results
        // still on the screen.
        ASSERT_TRUE(run_topic_menu().script_ended);
        for (const Line& line : c.lines)
            EXPECT_TRUE(shows_line(line)) << "row " << line.row << ": " << row(line.row) << "\n" << screen();
        // Some rows have a zero input that is no divisor, such as the velocity of a body at rest;
        // the box must stay away there too.
        EXPECT_FALSE(screen_contains(kDivideByZero));
    }
}

// The Overview's request: the result saved in register 1, then back out.
TEST_F(PhysicsLevel1Solvers, NewtonForceSavedToRegisterOneThenBackToTheMainMenu) {
    start(kNewton, "Force", "2\r\r");
    pc.type("s1\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_DOUBLE_EQ(registers()[1], -19.6);
    EXPECT_EQ(text_at(1, 10, 16), "#1 = -1.960e+001");
    EXPECT_NE(row(23).find("Number stored in register #1"), std::string::npos);

    start(kNewton, "Force", "2\r\r");
    pc.type("x");
    choose_item("Return to main menu");
    ASSERT_TRUE(run_topic_menu().returned);
    EXPECT_FALSE(screen_contains("Select Option"));
}

// What "Save to register" stores is the value solved for, and the panel
// shows it at once.
TEST_F(PhysicsLevel1Solvers, SavedResultsReachTheRegisterAndThePanel) {
    struct SaveCase {
        const char* name;
        std::string_view item, variable;
        const char* keys;
        int reg;
        double value;
        std::string_view panel;
    };
    const SaveCase saves[] = {
        {"force", kNewton, "Force", "2\r\r", 1, -19.6, "#1 = -1.960e+001"},
        {"acceleration", kNewton, "Acceleration", "4\r10\r", 2, 2.5, "#2 = 2.500e+000"},
        {"mass", kNewton, "Mass", "2\r10\r", 3, 5.0, "#3 = 5.000e+000"},
        {"momentum", kMomentum, "Momentum", "3\r4\r", 4, 12.0, "#4 = 1.200e+001"},
        {"velocity", kMomentum, "Velocity", "4\r10\r", 5, 2.5, "#5 = 2.500e+000"},
        {"mass from momentum", kMomentum, "Mass", "4\r10\r", 6, 2.5, "#6 = 2.500e+000"},
        {"Hooke force", kHooke, "Force", "5\r2\r", 7, -10.0, "#7 = -1.000e+001"},
        {"spring constant", kHooke, "Spring Constant", "-10\r2\r", 8, 5.0, "#8 = 5.000e+000"},
        {"distance", kHooke, "Distance", "-10\r5\r", 9, 2.0, "#9 = 2.000e+000"},
        {"centripetal acceleration", kCircular, "", "10\r5\r", 1, 20.0, "#1 = 2.000e+001"},
    };
    for (const SaveCase& c : saves) {
        SCOPED_TRACE(c.name);
        reset_program();
        start(c.item, c.variable, c.keys);
        pc.type("s" + std::to_string(c.reg) + "\r");
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_DOUBLE_EQ(registers()[c.reg], c.value);
        const int panel_row = 1 + (c.reg - 1) / 3, panel_col = 10 + 20 * ((c.reg - 1) % 3);
        EXPECT_EQ(text_at(panel_row, panel_col, text_width(c.panel)), c.panel) << screen();
        EXPECT_NE(row(23).find("Number stored in register #" + std::to_string(c.reg)), std::string::npos);
    }
}

// One solver's result becomes the next one's input through the register
// recall: the force of -19.6 N stored in register 1 is the velocity here.
TEST_F(PhysicsLevel1Solvers, ASavedResultIsRecalledAsTheInputOfAnotherSolver) {
    start(kNewton, "Force", "2\r\rs1\rx");
    start(kMomentum, "Momentum", "3\r\r1\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_TRUE(shows_line({11, 10, "Enter velocity      (m/s) : -19.600 m/s"})) << screen();
    EXPECT_TRUE(shows_line({14, 10, "Momentum         : -58.800 Kg · m/s"})) << screen();
}

struct GuardCase {
    const char* name;
    std::string_view item;
    std::string_view variable;
    const char* keys;
    int result_row;  // where the result would have stood
};

// Each refused division shows the box and offers 0.0 for saving.
const GuardCase kGuards[] = {
    {"acceleration with mass 0", kNewton, "Acceleration", "0\r10\r", 14},
    {"mass with acceleration 0", kNewton, "Mass", "0\r10\r", 17},
    {"velocity with mass 0", kMomentum, "Velocity", "0\r10\r", 14},
    {"mass with velocity 0", kMomentum, "Mass", "0\r10\r", 17},
    {"spring constant with distance 0", kHooke, "Spring Constant", "10\r0\r", 14},
    {"distance with spring constant 0", kHooke, "Distance", "10\r0\r", 14},
    {"circular motion with radius 0", kCircular, "", "10\r0\r", 14},
};

TEST_F(PhysicsLevel1Solvers, DivisionsByZeroShowTheBoxAndOfferZero) {
    for (const GuardCase& c : kGuards) {
        SCOPED_TRACE(c.name);
        start(c.item, c.variable, c.keys);
        // This first run stops with the box still up. The second plays the same keys and goes on
        // past it.
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_TRUE(screen_contains(kDivideByZero));

        // The 7 makes the save visible: a register that was 0 from the start would pass even if
        // nothing had been stored.
        registers()[1] = 7.0;
        start(c.item, c.variable, c.keys);
        pc.type(" s1\r");  // dismiss the box, save what is offered
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_FALSE(screen_contains(kDivideByZero));
        EXPECT_EQ(registers()[1], 0.0);
        EXPECT_EQ(text_at(1, 10, 15), "#1 = 0.000e+000");
        // Forty columns from column 5 cover both places a result can begin, column 5 for circular
        // motion and column 10 for the other solvers.
        EXPECT_EQ(text_at(c.result_row, 5, 40), std::string(40, ' '));
    }
}

TEST_F(PhysicsLevel1Solvers, WaveNumbersOfAZeroWavelengthAreRefused) {
    start(kWaveNumbers, "", "0\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_TRUE(screen_contains(kDivideByZero));

    start(kWaveNumbers, "", "0\r ");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_NE(row(23).find(kAnother), std::string::npos);
    EXPECT_EQ(text_at(10, 5, 11), "           ");
}

// Density 0 and length 0: the mass cannot give a density, and then there is
// no density for the velocity: two boxes in turn, then the repeat question.
TEST_F(PhysicsLevel1Solvers, WaveVelocityWithNoLengthShowsTheMessageTwice) {
    const char* keys = "100\r0\r0\r1\r";
    for (const char* dismissals : {"", " ", "  "}) {
        SCOPED_TRACE(std::string("dismissed ") + std::to_string(std::string_view(dismissals).size()));
        start(kWaveVelocity, "", std::string(keys) + dismissals);
        ASSERT_TRUE(run_topic_menu().script_ended);
        const bool boxes_left = std::string_view(dismissals).size() < 2;
        EXPECT_EQ(screen_contains(kDivideByZero), boxes_left);
        EXPECT_EQ(row(23).find(kAnother) != std::string::npos, !boxes_left);
        EXPECT_FALSE(screen_contains("Wave Velocity         ="));
    }
}

TEST_F(PhysicsLevel1Solvers, WaveVelocityDensityHintComesAndGoes) {
    constexpr std::string_view kHint = "(Enter 0 if you wish to calculate the linear Density)";
    start(kWaveVelocity, "", "100\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(10, 5, static_cast<int>(kHint.size())), kHint);

    start(kWaveVelocity, "", "100\r0\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(row(10).find(kHint), std::string::npos);
}

// Values the wave-speed formula has no answer for: a clear line in the error
// colour instead of a number; no tension gives no pulse, so no travel time.
TEST_F(PhysicsLevel1Solvers, WaveVelocityWithoutARealAnswer) {
    for (const char* keys : {"-100\r0.01\r2\r", "100\r-0.01\r2\r", "100\r0\r2\r-0.02\r", "100\r0.01\r-2\r"}) {
        SCOPED_TRACE(keys);
        start(kWaveVelocity, "", keys);
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_EQ(attr_at(14, 5), colours().error_message);
        EXPECT_NE(row(14).find("can not be negative"), std::string::npos);
        EXPECT_FALSE(screen_contains(" = out of range"));
        EXPECT_NE(row(23).find(kAnother), std::string::npos);
    }

    start(kWaveVelocity, "", "0\r0.01\r2\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_TRUE(screen_contains(kDivideByZero));
    EXPECT_TRUE(shows_line({14, 5, "Wave Velocity         = 0.000e+000 m/s"}));
    EXPECT_TRUE(shows_line({15, 5, "Mass of string        = 0.020 kg"}));
    EXPECT_EQ(text_at(16, 5, 20), std::string(20, ' '));
}

TEST_F(PhysicsLevel1Solvers, CircularMotionWithANegativeRadiusIsRefused) {
    registers()[1] = 7.0;
    start(kCircular, "", "10\r-5\rs1\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(attr_at(14, 5), colours().error_message);
    EXPECT_NE(row(14).find("radius"), std::string::npos);
    EXPECT_EQ(registers()[1], 0.0);
}

TEST_F(PhysicsLevel1Solvers, VariableMenuKeepsItsChoiceAcrossPasses) {
    start(kNewton, "Mass", "2\r10\rn");  // solve for mass, then New values
    ASSERT_TRUE(run_topic_menu().script_ended);
    // The variable menu at (5, 49): its items from row 6, column 51.
    EXPECT_EQ(text_at(7, 51, 4), "Mass");
    EXPECT_EQ(attr_at(7, 51), colours().selected_text);
    EXPECT_TRUE(screen_contains("Variable to Solve"));
}

TEST_F(PhysicsLevel1Solvers, VariableMenuExitAndEscapeEndTheSolverAtOnce) {
    const std::pair<std::string_view, std::string_view> solvers[] = {
        {kNewton, "Exit to previous menu"}, {kMomentum, "Exit Selection"}, {kHooke, "Exit to previous menu"}};
    for (const auto& [item, exit_item] : solvers) {
        for (bool escape : {false, true}) {
            SCOPED_TRACE(std::string(item) + (escape ? " Escape" : " exit item"));
            choose_item(item);
            if (escape) pc.key(key::escape);
            else choose_item(exit_item);
            ASSERT_TRUE(run_topic_menu().script_ended);
            EXPECT_TRUE(item_highlighted(item));
            EXPECT_EQ(text_at(5, 10, 20), std::string(20, ' '));
        }
    }
}

TEST_F(PhysicsLevel1Solvers, CaptionsNameTheUnknown) {
    struct Caption {
        std::string_view item, variable;
        int top, left;  // the caption box's corner
        std::string_view text;
    };
    const Caption captions[] = {
        {kNewton, "Force", 6, 49, "SOLVE FOR FORCE"},          {kNewton, "Mass", 6, 47, "SOLVE FOR MASS"},
        {kNewton, "Acceleration", 6, 48, "SOLVE FOR ACCELERATION"},   {kMomentum, "Momentum", 6, 49, "SOLVE FOR MOMENTUM"},
        {kMomentum, "Mass", 6, 52, "SOLVE FOR MASS"},         {kMomentum, "Velocity", 6, 49, "SOLVE FOR VELOCITY"},
        {kHooke, "Force", 5, 50, "SOLVE FOR FORCE"},           {kHooke, "Spring Constant", 5, 47, "SOLVE FOR SPRING CONSTANT"},
        {kHooke, "Distance", 5, 49, "SOLVE FOR DISTANCE"},
    };
    for (const Caption& c : captions) {
        SCOPED_TRACE(c.text);
        start(c.item, c.variable, "");
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_EQ(text_at(c.top + 1, c.left + 2, text_width(c.text)), c.text) << screen();
        EXPECT_EQ(attr_at(c.top + 1, c.left + 2), colours().menu_box);
        EXPECT_FALSE(screen_contains("Variable to Solve"));
    }
}

TEST_F(PhysicsLevel1Solvers, EscapeAtAPromptLeavesWithTheWorkAreaCleared) {
    start(kNewton, "Force", "\x1b");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_TRUE(item_highlighted(kNewton));
    EXPECT_FALSE(screen_contains("Newtons Second Law -> F = ma"));
    EXPECT_FALSE(screen_contains("Enter Mass"));
}

TEST_F(PhysicsLevel1Solvers, F1ShowsTheInformationScreenWhereTheLoopAllowsIt) {
    struct Where {
        const char* name;
        std::string_view item, variable;
        const char* keys;
        std::string_view opening;
    };
    const Where places[] = {
        {"Newton's variable menu", kNewton, "", "", "NEWTONS SECOND LAW is really a vector equation"},
        {"Hooke's second prompt", kHooke, "Force", "5\r", "HOOKE'S LAW is a good approximation"},
        {"wave numbers' prompt", kWaveNumbers, "", "", "All traveling waves are represented"},
        {"wave velocity's density prompt", kWaveVelocity, "", "100\r", "WAVE VELOCITY ON A STRING"},
        {"circular motion's velocity prompt", kCircular, "", "", "UNIFORM CIRCULAR MOTION (UCM)"},
    };
    for (const Where& w : places) {
        SCOPED_TRACE(w.name);
        start(w.item, w.variable, w.keys);
        pc.extended(key::f1);
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_TRUE(screen_contains(w.opening)) << screen();
    }
}

// Where any nonzero answer ends the solver, F1 leaves it like Escape.
TEST_F(PhysicsLevel1Solvers, F1EndsTheSolverAtPromptsWithoutTheLoop) {
    struct Where {
        const char* name;
        std::string_view item, variable;
        const char* keys;
    };
    const Where places[] = {
        {"momentum's first prompt", kMomentum, "Momentum", ""},
        {"circular motion's radius prompt", kCircular, "", "10\r"},
    };
    for (const Where& w : places) {
        SCOPED_TRACE(w.name);
        start(w.item, w.variable, w.keys);
        pc.extended(key::f1);
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_TRUE(item_highlighted(w.item)) << screen();
        EXPECT_FALSE(screen_contains("Information on"));
    }
}

}  // namespace
