// The quadratic solver, driven by keys: the roots of four kinds of
// quadratic, the line that is not a quadratic, editing one coefficient, and
// the ways out.
#include "math_test_support.h"
#include "topics/quadratic_solver.h"
#include "winkit/input.h"

namespace {

// A pointer to a member of ColourScheme, not a colour value: it gives an attribute only when
// applied to a scheme object.
constexpr MathToolsTest::Colour kBox = &ColourScheme::menu_box;
// Compared character by character with the screen, so its spelling has to stay the same as what
// the solver prints.
constexpr std::string_view kPickNotice = "Pick Coefficent to edit or exit function.";

// Keys are queued first and solve() then plays them. A script that runs out while the solver still
// waits for a key ends as script_ended, leaving the screen as it stood for the checks; a solver
// that is left ends as returned.
class QuadraticSolver : public MathToolsTest {
protected:
    RunEnd solve() { return run(quadratic_solver); }
    // The "Pick" menu at (6, 3): its items from row 7, column 5.
    bool pick_highlighted(int item) const { return attr_at(6 + item, 5) == colours().selected_text; }
    // Counts from the first item, so the menu must be freshly opened: pick(3) sends two Downs and
    // Enter. The menu comes back with the last choice highlighted, so a second pick in the same
    // run would count from there.
    void pick(int item) {
        for (int i = 1; i < item; ++i) pc.extended(key::down);
        pc.type("\r");
    }
};

// The "Pick" menu as it stands after the first round, "Edit A" highlighted.
std::vector<MathToolsTest::Line> pick_menu() {
    // The frame starts at row 6, column 3. Past the border and one space, item n therefore begins
    // at row 6 + n, column 5, which is where pick_highlighted looks.
    return {{6, 3, "╔═►Pick◄══╗"}, {7, 3, "║ Edit A  ║"}, {8, 3, "║ Edit B  ║"},
            {9, 3, "║ Edit C  ║"}, {10, 3, "║ Exit    ║"}, {11, 3, "╚═════════╝"}};
}

// x² - 3x + 2 has the discriminant 9 - 8 = 1, so the roots are (3 + 1)/2 = 2 and (3 - 1)/2 = 1,
// with the vertex halfway at 1.5.
TEST_F(QuadraticSolver, TwoRealRootsWholeScreen) {
    enter({"1", "-3", "2"});
    ASSERT_TRUE(solve().script_ended);
    std::vector<Line> expected = {
        {3, 28, "==> QUADRATIC SOLVER <=="},
        {4, 17, "Input coefficents of the equation :Ax²+Bx+C = 0"},
        {5, 19, "Solves for both complex and real solutions."},
        {7, 20, "Enter A      :"}, {7, 35, "1"},
        {8, 20, "Enter B      :"}, {8, 35, "-3"},
        {9, 20, "Enter C      :"}, {9, 35, "2"},
        {13, 20, "Real Solutions."},
        {15, 20, "Solution 1     :2.000"},
        {16, 20, "Solution 2     :1.000"},
        {18, 20, "Min at:1.500"},
    };
    for (const Line& line : pick_menu()) expected.push_back(line);
    // Comparing the whole block also catches stray text, which checks of single lines would miss.
    EXPECT_EQ(work_area(), work_area_of(expected));
    // Adds the colours, and the notice on row 23, which is not part of the block compared above.
    // "Min at:" and its number are separate entries because the label alone is expected in the box
    // colour; seven characters from column 20 put the number at 27.
    expect_lines({{3, 28, "==>", &ColourScheme::selected_text},
                  {4, 17, "Input", kBox},
                  {7, 20, "Enter A"},
                  {7, 35, "1", kBox},
                  {13, 20, "Real Solutions.", kBox},
                  {15, 20, "Solution 1", kBox},
                  {18, 20, "Min at:", kBox},
                  {18, 27, "1.500"},
                  {23, 14, std::string(kPickNotice), kBox}});
    EXPECT_TRUE(pick_highlighted(1));
}

TEST_F(QuadraticSolver, RootsOfTheFourQuadratics) {
    const struct {
        const char* name;
        std::initializer_list<std::string_view> abc;
        std::vector<Line> lines;
        std::string_view absent = {};
    } cases[] = {
        {"x² + 2x + 1: one root, on one line", {"1", "2", "1"},
         {{13, 20, "Real Solutions.", kBox}, {15, 20, "DOUBLE ROOT Solution  :-1.000", kBox}}, "Solution 1"},
        {"x² + 2x + 5", {"1", "2", "5"},
         {{13, 20, "Imaginary Solutions.", kBox},
          {15, 20, "1)   -1.00 + 2.00i", kBox},
          {16, 20, "2)   -1.00 - 2.00i", kBox},
          {18, 20, "Min at:", kBox},
          {18, 27, "-1.000"}},
         "Real Solutions."},
        {"-x² + 4", {"-1", "0", "4"},
         {{8, 35, "0 ", kBox},
          {15, 20, "Solution 1     :-2.000", kBox},
          {16, 20, "Solution 2     :2.000", kBox},
          {18, 20, "Max at:", kBox},
          {18, 27, "0.000e+000"}}},
        // Beside the vertex the curve rises by less than the rounding of C.
        {"x² + 1e13", {"1", "0", "1e13"}, {{13, 20, "Imaginary Solutions.", kBox}, {18, 20, "Min at:", kBox}}},
        // The roots multiply to 2: the small one is -2e-8, not what cancelling digits leave.
        {"x² + 1e8·x + 2", {"1", "1e8", "2"},
         {{15, 20, "Solution 1     :-2.000e-008", kBox}, {16, 20, "Solution 2     :-1.000e+008", kBox}}},
        {"1e-300·x² + x + 1", {"1e-300", "1", "1"},
         {{15, 20, "Solution 1     :-1.000", kBox}, {16, 20, "Solution 2     :-1.000e+300", kBox}}},
        // B² and 4AC overflow; the roots do not.
        {"1e300·x² - 1e300·x", {"1e300", "-1e300", "0"},
         {{15, 20, "Solution 1     :1.000", kBox}, {16, 20, "Solution 2     :0.000e+000", kBox}}},
        {"1e300·(x² + x + 1)", {"1e300", "1e300", "1e300"},
         {{15, 20, "1)   -0.50 + 0.87i", kBox}, {16, 20, "2)   -0.50 - 0.87i", kBox}}},
        {"x² + 1: no real part, and no sign on it", {"1", "0", "1"},
         {{15, 20, "1)   0.00 + 1.00i ", kBox}, {16, 20, "2)   0.00 - 1.00i ", kBox}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enter(c.abc);
        ASSERT_TRUE(solve().script_ended);
        expect_lines(c.lines);
        if (!c.absent.empty()) {
            EXPECT_FALSE(screen_contains(c.absent)) << screen();
        }
    }
}

TEST_F(QuadraticSolver, AZeroXSquaredTermIsALineNotAQuadratic) {
    enter({"0", "2", "1"});
    ASSERT_TRUE(solve().script_ended);
    EXPECT_TRUE(screen_contains("You've got a line not a quadratic (X² term=0)"));
    expect_lines({{15, 14, "You've got a line not a quadratic (X² term=0)"},
                  {14, 12, "╔", &ColourScheme::error_message},
                  {23, 14, "Press a key to continue.", kBox},
                  {7, 35, "0", kBox}});
    // The shortened text matches both headings, "Real Solutions." and "Imaginary Solutions.".
    EXPECT_FALSE(screen_contains("Solutions."));

    // The coefficients are typed again because each solve() starts a new round; the added space
    // answers the box and brings up the Pick menu.
    enter({"0", "2", "1"});
    pc.type(" ");
    ASSERT_TRUE(solve().script_ended);
    EXPECT_FALSE(screen_contains("You've got a line"));
    EXPECT_TRUE(pick_highlighted(1)) << screen();
    expect_lines({{23, 14, std::string(kPickNotice), kBox}});
}

TEST_F(QuadraticSolver, EditingOneCoefficientChangesTheRoots) {
    enter({"1", "-3", "2"});
    pick(3);  // Edit C
    enter({"-4"});
    ASSERT_TRUE(solve().script_ended);
    // With C = -4 the discriminant is 9 + 16 = 25, giving (3 + 5)/2 = 4 and (3 - 5)/2 = -1. The
    // space after each coefficient checks that nothing is left behind the number.
    expect_lines({{7, 35, "1 ", kBox},
                  {8, 35, "-3 ", kBox},
                  {9, 35, "-4 ", kBox},
                  {15, 20, "Solution 1     :4.000", kBox},
                  {16, 20, "Solution 2     :-1.000", kBox}});
    EXPECT_TRUE(pick_highlighted(3)) << "the last choice is highlighted again";

    // This is a new run, so the menu opens on Edit A again and pick(1) needs no Down, although the
    // run before ended on Edit C.
    enter({"1", "-3", "2"});
    pick(1);
    enter({"-1"});  // -x² - 3x + 2: the vertex becomes a maximum
    ASSERT_TRUE(solve().script_ended);
    expect_lines({{18, 20, "Max at:", kBox}, {18, 27, "-1.500"}});

    // A coefficient edited to nothing shows 0, and a line has no roots.
    enter({"1", "-3", "2"});
    pick(1);
    enter({""});
    ASSERT_TRUE(solve().script_ended);
    expect_lines({{7, 35, "0 ", kBox}});
    EXPECT_TRUE(screen_contains("You've got a line not a quadratic"));
    EXPECT_FALSE(screen_contains("Solutions."));
}

TEST_F(QuadraticSolver, EveryWayOutClearsTheWorkAreaAndTheMessagesLine) {
    const struct {
        const char* name;
        std::string first_round;
        int pick;  // 0: no pick
        std::string after;
    } ways[] = {
        {"Escape at A", "\x1b", 0, ""},
        {"Escape at C", "1\r2\r\x1b", 0, ""},
        {"Escape in the Pick menu", "1\r2\r3\r\x1b", 0, ""},
        {"Exit in the Pick menu", "1\r2\r3\r", 4, ""},
        {"Escape at an edited coefficient", "1\r2\r3\r", 2, "\x1b"},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        pc.type(w.first_round);
        // Sent between the two strings because Down is an extended key, which plain typed text
        // does not carry.
        if (w.pick != 0) pick(w.pick);
        pc.type(w.after);
        // Must be returned, not script_ended: Escape at an edited coefficient leaves the solver
        // altogether instead of going back to the Pick menu.
        ASSERT_TRUE(solve().returned);
        EXPECT_TRUE(work_area_clear()) << screen();
        EXPECT_EQ(text_at(23, 14, 65), std::string(65, ' '));
    }
}

}  // namespace
