// The ten Relativity solvers driven from the topic menu by keys: each
// solver's whole work area after one pass, the velocity field asked until
// it is a real speed, the refusals, and what reaches a register.
#include <vector>

#include "relativity_test_support.h"
#include "winkit/screen.h"

namespace {

using Colour = int ColourScheme::*;

// A text and the place it starts, with row and column counted from 1 as on the screen. block()
// takes one to a row, because a second text for the same row would replace the first.
struct Text {
    int row, col;
    std::string_view text;
};

// The work area as a block, built from the texts on it, one to a row
// (everything else blank), and the save menu under the results.
std::string block(const std::vector<Text>& texts, bool save_menu = true) {
    // The work area is rows 5 to 21, 17 in all. With the save menu, its three rows 19 to 21 come
    // from kSaveMenuRows, so the texts fill the 14 rows 5 to 18.
    std::vector<std::string> rows(save_menu ? 14 : 17);
    // Row 5 becomes index 0, and column 10 puts 9 blanks before the text. A row outside the block
    // makes at() throw instead of writing elsewhere: row 19 under a save menu is index 14 of 14,
    // and row 4 wraps to a huge index.
    for (const Text& t : texts) rows.at(static_cast<std::size_t>(t.row - 5)) = std::string(t.col - 1, ' ') + std::string(t.text);
    std::string out;
    // Rows end at their last character, with no padding to the frame, in the same form as
    // kSaveMenuRows. A blank row is a bare newline.
    for (const std::string& line : rows) out += line + "\n";
    if (save_menu) out += kSaveMenuRows;
    return out;
}

// One cell whose colour is checked. The colour is a pointer to a scheme member, so it is looked up
// in colours() when the test runs and not fixed in the table.
struct Colours {
    int row, col;
    Colour colour;
};

struct Screen {
    const char* name;
    RelativityItem item;
    const char* keys;
    std::vector<Text> texts;
    std::vector<Colours> colours;
    // False for the 3-D solver, which ends in a question on row 23 and has no save dialogue over
    // rows 19 to 21.
    bool save_menu = true;
};

constexpr Colour kBox = &ColourScheme::menu_box;
constexpr Colour kText = &ColourScheme::menu_text;

const Screen kScreens[] = {
    {"kinetic energy at -1e8 m/s, 2 kg", kKinetic, "-1e8\r2\r",
     {{6, 10, "This function calculates Energy at speeds"},
      {7, 10, "approaching the speed of light (and less)"},
      {8, 10, "Formula: K = Mo*c^2*(gamma-1)"},
      {11, 10, "Enter Velocity   (m/s)      :  -1e8 m/s"},
      {12, 10, "Enter REST Mass  (kg)       :  2 kg"},
      {14, 10, "Kinetic energy is  1.092e+016 Joules"}},
     {{6, 10, kBox}, {11, 10, kText}, {11, 41, kBox}, {14, 10, kBox}}},
    {"momentum at 0.6c, 1 kg", kMomentum, "179875474.8\r1\r",
     {{6, 10, "This function calculates momentum at speeds"},
      {7, 10, "approaching the speed of light."},
      {9, 10, "Enter Velocity   (m/s) : 179875474.8 m/s"},
      {10, 10, "Enter Mass       (kg)  : 1 kg"},
      {14, 10, "Momentum is  2.248e+008 kg ∙ m/s"}},
     {{7, 10, kBox}, {10, 10, kText}, {14, 10, kBox}}},
    {"Lorentz factor at rest", kLorentz, "0\r",
     {{6, 10, "Calculation of the Lorentz Factor at"},
      {7, 10, "velocities approaching the speed of light."},
      {9, 10, "Enter Velocity   (m/s) : 0 m/s"},
      {14, 10, "Lorentz Factor  : 1.000"},
      {15, 10, "Speed Parameter : 0.000e+000"}},
     {{6, 10, kBox}, {14, 10, kBox}, {15, 10, kBox}}},
    {"relativistic mass at 0.5c after two misses", kMass, "2\r3e8\r-5\r149896229\r",
     {{6, 10, "Increase of Mass (Conceptually) is achieved at velocities"},
      {7, 10, "approaching 3.0e8 m/s.  Enter the rest mass and the"},
      {8, 10, "velocity of the mass"},
      {10, 10, "Enter rest mass               : 2 units"},
      {11, 10, "Enter Velocity   (m/s)        : 149896229 m/s"},
      {14, 10, "Lorentz Factor    : 1.155"},
      {15, 10, "Speed Parameter   : 0.500"},
      {16, 10, "Relativistic Mass : 2.309 units"}},
     {{8, 10, kBox}, {11, 10, kText}, {11, 42, kBox}, {16, 10, kBox}}},
    {"time dilation of To 1 s at 0.6c, x 0", kDilation, "1\r179875474.8\r0\r",
     {{5, 10, "Time dialation/Length Contraction - Assume you measure"},
      {6, 10, "the proper time and length (The proper frame is the one"},
      {7, 10, "at which object O is at rest). Frame S' is an inertial"},
      {8, 10, "reference frame in constant motion at velocity V."},
      {9, 10, "- You must enter To, v and x to find T and x'."},
      {11, 10, "Enter proper time in (seconds)  : 1 s"},
      {12, 10, "Enter Velocity     (m/s)        :179875474.8 m/s"},
      {13, 10, "Enter X displacement in S Frame : 0 m"},
      {15, 10, "Gamma           : 1.250"},
      {16, 10, "Speed Parameter : 0.600"},
      {17, 10, "Time in S'      : 1.250 seconds"},
      {18, 10, "Distance in S'  : -2.248e+008 meters"}},
     {{5, 10, kBox}, {9, 10, &ColourScheme::selected_text}, {12, 10, kText}, {17, 10, kBox}, {18, 10, kBox}}},
    {"velocity law, 0.5c and 0.5c", kAddition, "149896229\r149896229\r",
     {{6, 10, "Theory of addition of velocities in one direction"},
      {7, 10, "according to the theory of relativity. This gives"},
      {8, 10, "the speed of an object relative to Frame S at rest."},
      {10, 10, "Enter velocity of the moving object (m/s)  :  149896229 m/s"},
      {11, 10, "Enter velocity of object moving away (m/s) :  149896229 m/s"},
      {13, 10, "Velocity relative to frame S at rest        : 2.398e+008 m/s"}},
     {{6, 10, kBox}, {13, 10, kBox}}},
    {"total energy of 1 kg at 0.6c", kTotal, "1\r179875474.8\r",
     {{6, 10, "This function calculates the TOTAL ENERGY"},
      {7, 10, "at relativistic Speeds."},
      {8, 10, "Formula: E^2 = (gamma*m*v*c)^2 + (m*c^2)^2"},
      {10, 10, "Enter Rest Mass   (kg)  : 1 kg"},
      {11, 10, "Enter Velocity   (m/s)  : 179875474.8 m/s"},
      {14, 10, "Total Energy :  1.123e+017 Joules"}},
     {{8, 10, kBox}, {14, 10, kBox}}},
    {"3-D frame at 0.6c, uy 1", k3d, "179875474.8\r0\r1\r0\r",
     {{6, 10, "This function calculates the relativistic velocity"},
      {7, 10, "in a 3d frame."},
      {8, 10, "Formulas: See display formulas."},
      {10, 10, "Velocity of moving frame       (m/s)  : 179875474.8 m/s"},
      {11, 10, "Velocity in x of moving object (m/s)  : 0 m/s"},
      {12, 10, "Velocity in y of moving object (m/s)  : 1 m/s"},
      {13, 10, "Velocity in z of moving object (m/s)  : 0 m/s"},
      {15, 10, "Velocity of object in x relative to S':  -1.799e+008 m/s"},
      {16, 10, "Velocity of object in y relative to S':  0.800 m/s"},
      {17, 10, "Velocity of object in z relative to S':  0.000e+000 m/s"}},
     {{6, 10, kBox}, {13, 10, kText}, {15, 10, kBox}, {23, 14, &ColourScheme::selected_text}},
     false},
    {"Doppler shift of a source at rest", kDoppler, "0\r100\r",
     {{5, 10, "The function calculates the doppler effect at"},
      {6, 10, "relativistic and classical speeds.  The Source"},
      {7, 10, "MOVING AWAY is entered as a '+' POSITIVE velocity"},
      {8, 10, "and source MOVING TOWARD the observer is entered"},
      {9, 10, "as a NEGATIVE velocity. Also ENTER the measured"},
      {10, 10, "frequency of the moving source."},
      {11, 10, "This function only considers a 1 dimensional component."},
      {12, 10, "It also calculates the transverse doppler effect."},
      {14, 10, "Enter Moving source velocity          (m/s) : 0 m/s"},
      {15, 10, "Enter frequency measured in your frame (HZ) : 100 Hz"},
      {17, 10, "Proper Frequency of object :  100.000 Hz"},
      {18, 10, "Transverse Doppler Effect  :  100.000 Hz"}},
     {{12, 10, kBox}, {15, 10, kText}, {17, 10, kBox}, {18, 10, kBox}}},
    {"acceleration of a particle at 0.6c in a frame at 0.6c", kAcceleration,
     "179875474.8\r179875474.8\r1\r",
     {{5, 10, "An inertial reference frame is considered to have"},
      {6, 10, "constant velocity BUT the object we are considering"},
      {7, 10, "may be accelerating with reference to that frame."},
      {8, 10, "The acceleration of that moving object can be calculated."},
      {12, 10, "Enter Velocity of moving reference frame (m/s) : 179875474.8 m/s"},
      {13, 10, "Enter Velocity of particle               (m/s) : 179875474.8 m/s"},
      {14, 10, "Enter Accleration of particle           (m/s²) : 1 m/s²"},
      {17, 10, "Relativistic Accleration   :  1.953 m/s²"}},
     {{5, 10, kBox}, {14, 10, kText}, {17, 10, kBox}}},
};

class RelativitySolvers : public RelativityTest {
protected:
    void start(RelativityItem item, std::string_view keys) {
        pick(item);
        pc.type(keys);
    }
    bool waits_in_save_menu() const { return row(19).find("Select Option") != std::string::npos; }
};

// Runs the table above, comparing text as one block and colours cell by cell.
TEST_F(RelativitySolvers, EachSolversWorkAreaAfterOnePass) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.name);
        start(s.item, s.keys);
        // The script has to run out while the program still waits for a key; otherwise the screen
        // read below would not be the solver's, so the test stops here.
        ASSERT_TRUE(run_topic_menu().script_ended);
        // Comparing all 17 rows at once also catches text left over or written in the wrong place,
        // which checks of single lines would miss.
        EXPECT_EQ(work_area(), block(s.texts, s.save_menu));
        for (const Colours& c : s.colours) EXPECT_EQ(attr_at(c.row, c.col), colours().*c.colour) << c.row;
    }
}

// The velocity fields of the relativistic-mass and time-dilation solvers:
// a value outside 0 < v < c is named on the MESSAGES line and the field is
// asked again, empty, on the same row.
TEST_F(RelativitySolvers, TheRangeTestedVelocityFieldAsksAgain) {
    struct Field {
        RelativityItem item;
        const char* before;  // the keys up to the field
        int row, col;        // the field
    } fields[] = {{kMass, "2\r", 11, 42}, {kDilation, "1\r", 12, 43}};
    struct Miss {
        const char* typed;
        std::string_view notice;
    } misses[] = {
        {"3e8", "Value is too high - recheck and try again."},
        {"299792458", "Value is too high - recheck and try again."},
        {"-5", "Value is too low - recheck and try again."},
        {"0", "Value is too low - recheck and try again."},
    };
    for (const Field& f : fields) {
        for (const Miss& m : misses) {
            SCOPED_TRACE(std::to_string(f.item) + " " + m.typed);
            start(f.item, std::string(f.before) + m.typed + "\r");
            ASSERT_TRUE(run_topic_menu().script_ended);
            EXPECT_EQ(text_at(23, 14, text_width(m.notice)), m.notice);
            EXPECT_EQ(attr_at(23, 14), colours().error_message);
            EXPECT_EQ(text_at(f.row, f.col, 79 - f.col), std::string(79 - f.col, ' '));
            EXPECT_EQ(cursor_position().row, f.row);
            EXPECT_EQ(cursor_position().col, f.col);
            EXPECT_FALSE(waits_in_save_menu());
        }
        // A good value then: the notice goes, the pass goes on.
        start(f.item, std::string(f.before) + "3e8\r1e8\r");
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_EQ(text_at(f.row, f.col, 7), "1e8 m/s");
        EXPECT_EQ(text_at(23, 14, 65), std::string(65, ' '));
    }
}

// An empty Enter recalls a register into the range-tested field; a recalled
// value is tested like a typed one.
TEST_F(RelativitySolvers, TheRangeTestedFieldRecallsARegister) {
    // Register 3 holds half the speed of light, which is in range; register 4 holds a value just
    // above c.
    registers()[3] = 149896229.0;
    registers()[4] = 3e8;
    // The keys are the mass 2, an empty Enter in the velocity field to ask for a register, and
    // then the register number 3.
    start(kMass, "2\r\r3\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    // A recalled value is shown with three decimals and an exponent after a leading blank. The
    // digits therefore start in column 43, where the colour is checked next.
    EXPECT_EQ(text_at(11, 42, 15), " 1.499e+008 m/s");
    EXPECT_EQ(attr_at(11, 43), colours().menu_text);
    EXPECT_TRUE(waits_in_save_menu());
    EXPECT_EQ(text_at(16, 10, 31), "Relativistic Mass : 2.309 units");

    // The same path with the value that is too high: the recall itself works, but the range test
    // still stops the pass before any result.
    start(kMass, "2\r\r4\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_NE(row(23).find("Value is too high"), std::string::npos);
    EXPECT_FALSE(waits_in_save_menu());
}

// Escape in the range-tested field leaves the solver, as at every prompt.
TEST_F(RelativitySolvers, EscapeInTheRangeTestedFieldLeavesTheSolver) {
    for (RelativityItem item : {kMass, kDilation}) {
        SCOPED_TRACE(item);
        start(item, "1\r5e8\r2\x1b");
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_TRUE(topic_item_highlighted(item));
        EXPECT_FALSE(screen_contains("Enter Velocity"));
        EXPECT_FALSE(screen_contains("Lorentz Factor    :"));
    }
}

// The displacement prompt of the time dilation takes F1 as Enter.
TEST_F(RelativitySolvers, F1AtTheDisplacementTakesTheValue) {
    // The displacement 0 is typed without Enter, so F1 in the next line is what completes the
    // field.
    start(kDilation, "1\r179875474.8\r0");
    pc.extended(key::f1);
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(17, 10, 31), "Time in S'      : 1.250 seconds");
    EXPECT_TRUE(waits_in_save_menu());
}

TEST_F(RelativitySolvers, LinesInPlaceOfAResult) {
    struct Case {
        const char* name;
        RelativityItem item;
        const char* keys;
        std::vector<Text> lines;
        Colour colour;
    } cases[] = {
        {"kinetic energy at c", kKinetic, "299792458\r2\r",
         {{14, 10, "Greater than or equal to speed of light."}, {15, 10, "Use a different function."}},
         &ColourScheme::error_message},
        {"kinetic energy at rest", kKinetic, "0\r2\r", {{14, 10, "Zero values entered...no kinetic energy."}},
         &ColourScheme::menu_box},
        {"momentum at c", kMomentum, "299792458\r1\r",
         {{14, 10, "Your faster than the speed of light !"}, {15, 10, "Mathematically I'm in the imaginary region."}},
         &ColourScheme::error_message},
        {"momentum without mass", kMomentum, "5\r0\r", {{14, 10, "Zero values entered...no momentum."}},
         &ColourScheme::menu_box},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.item, c.keys);
        ASSERT_TRUE(run_topic_menu().script_ended);
        for (const Text& t : c.lines) {
            EXPECT_EQ(text_at(t.row, t.col, text_width(t.text)), t.text);
            EXPECT_EQ(attr_at(t.row, t.col), colours().*c.colour);
        }
        EXPECT_TRUE(waits_in_save_menu());
    }
}

// The out-of-range message box at (16, 25), frame and text in the error
// colour; after a key the pass ends in its dialogue.
TEST_F(RelativitySolvers, OutOfRangeBoxes) {
    struct Case {
        const char* name;
        RelativityItem item;
        const char* keys;
        std::string_view text;
    } cases[] = {
        {"Lorentz factor at c", kLorentz, "299792458\r", "Velocity out of range"},
        {"total energy at c", kTotal, "1\r299792458\r", "Value out of range"},
        {"total energy just above c", kTotal, "1\r299792458.5\r", "Value out of range"},
        {"total energy without mass", kTotal, "0\r1e8\r", "Value out of range"},
        {"3-D frame above c", k3d, "3e8\r0\r1\r0\r", "Value out of range"},
        {"Doppler at c", kDoppler, "299792458\r100\r", "Value out of range"},
        {"acceleration with the frame at c", kAcceleration, "299792458\r0\r1\r", "Value out of range"},
        {"velocity law above c", kAddition, "6e8\r1\r", "Value out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.item, c.keys);
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_EQ(text_at(16, 25, 1), "╔");
        EXPECT_EQ(attr_at(16, 25), colours().error_message);
        EXPECT_EQ(text_at(17, 27, text_width(c.text)), c.text);
        EXPECT_EQ(attr_at(17, 27), colours().error_message);

        start(c.item, std::string(c.keys) + " ");
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_FALSE(screen_contains(c.text));
        const bool saves = c.item != k3d;
        EXPECT_EQ(waits_in_save_menu(), saves);
        EXPECT_EQ(row(23).find("Press 'y' to do another calc") != std::string::npos, !saves);
    }
}

// Light against light adds to 0/0: the program's divide-by-zero box.
TEST_F(RelativitySolvers, LightAgainstLightIsADivisionByZero) {
    // The speeds c and -c add to 0, and the divisor 1 + uv/c² is 1 - 1 = 0. A speed of exactly c
    // thus reaches the formula here, while 6e8 in the test above gets the range box.
    start(kAddition, "299792458\r-299792458\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_TRUE(screen_contains("Divide by Zero error - Calculation aborted"));
}

// What Save to register stores: each solver's named result, and 0.0 where a
// pass showed a line or a box in place of a result.
TEST_F(RelativitySolvers, WhatIsOfferedForSaving) {
    struct Case {
        const char* name;
        RelativityItem item;
        const char* keys;
        double stored;
    } cases[] = {
        {"kinetic energy", kKinetic, "100\r2\r", 10000.0},
        {"momentum", kMomentum, "179875474.8\r1\r", 224844343.5},
        {"Lorentz factor at rest", kLorentz, "0\r", 1.0},
        {"relativistic mass", kMass, "1\r179875474.8\r", 1.25},
        {"time in S'", kDilation, "1\r179875474.8\r0\r", 1.25},
        {"velocity law", kAddition, "149896229\r149896229\r", 239833966.4},
        {"proper frequency", kDoppler, "179875474.8\r100\r", 200.0},
        {"acceleration", kAcceleration, "0\r0\r9.8\r", 9.8},
        {"kinetic energy at c", kKinetic, "299792458\r2\r", 0.0},
        {"kinetic energy at rest", kKinetic, "0\r2\r", 0.0},
        {"Lorentz factor at c", kLorentz, "299792458\r ", 0.0},
        {"total energy without mass", kTotal, "0\r1e8\r ", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        registers()[5] = -1.0;
        start(c.item, std::string(c.keys) + "s5\r");
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_NEAR(registers()[5], c.stored, 1e-9 * std::abs(c.stored));
    }
}

}  // namespace
