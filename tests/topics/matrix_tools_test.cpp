// The two matrix tools, driven by keys: the boxes, the case messages, the
// determinant and the inverse a user reads.
#include "math_test_support.h"
#include "topics/matrix_tools.h"

namespace {

// A pointer to a member of ColourScheme, not a colour: it names a role and gives a colour only
// when applied to a scheme, so a test that uses it does not depend on the actual colour numbers.
constexpr MathToolsTest::Colour kBox = &ColourScheme::menu_box;
constexpr MathToolsTest::Colour kError = &ColourScheme::error_message;

using MatrixTools = MathToolsTest;

// The entries in the order the 2 by 3 tool asks them: a11, a12, a21, a22, a13, a23.
struct System {
    // Declared row by row, so an initialiser reads like the augmented matrix: {"2", "1", "5", "1",
    // "3", "10"} is (2, 1 | 5), (1, 3 | 10). Typing order is left to enter_system.
    std::string_view a11, a12, a13, a21, a22, a23;
};

class Matrix2x3 : public MathToolsTest {
protected:
    // The square part goes in first and the augmented column last, so a13 is typed fifth although
    // it is declared third. Passing the members in declared order would put right-hand sides into
    // the square part.
    void enter_system(const System& s) { enter({s.a11, s.a12, s.a21, s.a22, s.a13, s.a23}); }
};

// The numbers can be checked by hand. The determinant is 2*3 - 1*1 = 5, so the inverse is (3, -1;
// -1, 2) / 5 = 0.6, -0.2, -0.2, 0.4. The solution is (5*3 - 1*10) / 5 = 1 and (2*10 - 1*5) / 5 =
// 3, the last column of the final matrix.
TEST_F(Matrix2x3, RegularSystemWholeScreen) {
    enter_system({"2", "1", "5", "1", "3", "10"});
    // The script stops after the last entry, so the tool is still waiting for an answer and its
    // finished screen is there to be read.
    ASSERT_TRUE(run(matrix_2x3).script_ended);
    std::vector<Line> expected = {
        {4, 15, "Solution of a 2 X 3 Augmented matrix and calculation"},
        {5, 15, "of the determinant and inverse of the 2 X 2 portion."},
        {7, 5, "TOP Row    ->"}, {7, 25, "A(11)  :"}, {7, 35, "2"},
        {8, 25, "A(12)  :"}, {8, 35, "1"},
        {10, 5, "SECOND Row ->"}, {10, 25, "A(21)  :"}, {10, 35, "1"},
        {11, 25, "A(22)  :"}, {11, 35, "3"},
        {13, 5, "Augmented  ->"}, {13, 25, "A(13)  :"}, {13, 35, "5"},
        {14, 25, "A(23)  :"}, {14, 35, "10"},
        {15, 5, "A11 = 1.0000"},
        {13, 51, "1.00"}, {13, 59, "0.00"}, {13, 67, "1.00"},
        {14, 51, "0.00"}, {14, 59, "1.00"}, {14, 67, "3.00"},
        {18, 54, "0.600"}, {18, 66, "-0.200"},
        {19, 54, "-0.200"}, {19, 66, "0.400"},
        {21, 5, "Determinant is : 5.000"},
    };
    for (const Line& line : box_lines(12, 49, 2, 28, "> Final Matrix <", 55)) expected.push_back(line);
    for (const Line& line : box_lines(17, 51, 2, 24, "> Inverse Matrix <", 54)) expected.push_back(line);
    // The whole work area is compared, so text left over or written in an unexpected place fails
    // the test as surely as a missing line.
    EXPECT_EQ(work_area(), work_area_of(expected));
    // The comparison above takes no account of colour; these lines sample it, with the typed
    // values and box frames in the box colour.
    expect_lines({{4, 15, "Solution", kBox}, {7, 5, "TOP"}, {7, 25, "A(11)"}, {7, 35, "2", kBox},
                  {12, 49, "╒", kBox}, {13, 51, "1.00"}, {15, 5, "A11 ="}, {18, 54, "0.600"},
                  {21, 5, "Determinant"}});
}

// The second row after elimination decides the case. For (1, 2 | 1), (2, 4 | 3), taking twice row
// 1 from row 2 leaves 0, 0 | 1, a contradiction. A right-hand side of 2 would leave 0, 0 | 0, a
// dependent system. For (0, 1 | 2), (0, 2 | 3) the remainder is 3 - 2*2 = -1, again no solution.
TEST_F(Matrix2x3, SpecialCasesAndExchangedRows) {
    const struct {
        const char* name;
        System system;
        std::vector<Line> lines;
        bool solved;  // the first variable's value is shown
        // False means that the notice "-> No Inverse <-" must be on the screen in the error
        // colour; true means that it must be absent.
        bool inverse;
    } cases[] = {
        {"all zero", {"", "", "", "", "", ""},
         {{20, 5, "Zero Matrix", kBox}, {21, 5, "Determinant is : 0.000e+000"}}, false, false},
        {"(1, 2 | 0), (2, 4 | 0)", {"1", "2", "0", "2", "4", "0"},
         {{20, 5, "Homogeneous System with infinite solutions.", kBox}}, false, false},
        {"(1, 2 | 1), (2, 4 | 3)", {"1", "2", "1", "2", "4", "3"},
         {{16, 5, "Problem :Row 2 position A21 and A22", kError},
          {17, 5, "         are zero. Zero is not equal", kError},
          {18, 5, "         to a non zero number. Hence", kError},
          {19, 5, "         there is NO SOLUTION.", kError},
          {14, 51, "0.00    0.00    1.00"}},
         false, false},
        {"(1, 1 | 0), (1, -1 | 0)", {"1", "1", "0", "1", "-1", "0"},
         {{20, 5, "Homogeneous system with Unique Solution.", kBox},
          {15, 5, "A11 = 0.0000"},
          {21, 5, "Determinant is : -2.000"}},
         true, true},
        // A zero first pivot: the rows change places.
        {"(0, 1 | 2), (1, 0 | 3)", {"0", "1", "2", "1", "0", "3"},
         {{15, 5, "A11 = 3.0000"},
          {13, 51, "1.00    0.00    3.00"},
          {14, 51, "0.00    1.00    2.00"},
          {18, 54, "0.000       1.000"},
          {19, 54, "1.000       0.000"},
          {21, 5, "Determinant is : -1.000"}},
         true, true},
        {"(1, 2 | 1), (2, 4 | 2)", {"1", "2", "1", "2", "4", "2"},
         {{20, 5, "Dependent System with infinite solutions.", kBox}}, false, false},
        // No first variable at all, and y = 2 against 2y = 3.
        {"(0, 1 | 2), (0, 2 | 3)", {"0", "1", "2", "0", "2", "3"},
         {{19, 5, "         there is NO SOLUTION.", kError}, {14, 51, "0.00    0.00    -1.00"}}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enter_system(c.system);
        ASSERT_TRUE(run(matrix_2x3).script_ended);
        expect_lines(c.lines);
        // Comparing the test's outcome with the flag checks both directions: a solved case must
        // show the value, and an unsolved one must not show a value that means nothing.
        EXPECT_EQ(text_at(15, 5, 5) == "A11 =", c.solved) << screen();
        EXPECT_EQ(shows({18, 55, "-> No Inverse <-", kError}), !c.inverse) << screen();
    }
}

TEST_F(MatrixTools, ThreeByFourIdentityWholeScreen) {
    // This tool takes its entries row by row with the right-hand side at the end of each row,
    // unlike the 2 by 3 tool, which leaves that column to the end.
    enter({"1", "0", "0", "1", "0", "1", "0", "2", "0", "0", "1", "3"});
    ASSERT_TRUE(run(matrix_3x4).script_ended);
    // With the identity on the left there is nothing to eliminate, so both echelon forms equal the
    // input, the inverse is the identity and the last column, 1, 2, 3, is the solution. Any change
    // to a number here comes from the tool's arithmetic or layout.
    std::vector<Line> expected = {
        {4, 5, "Solution of a 3 X 4 matrix and determinant."},
        {6, 25, "-> ENTER MATRIX ELEMENTS <-"},
        {8, 10, "A11  : 1"}, {8, 25, "A12  : 0"}, {8, 40, "A13  : 0"}, {8, 55, "A14  : 1"},
        {9, 10, "A21  : 0"}, {9, 25, "A22  : 1"}, {9, 40, "A23  : 0"}, {9, 55, "A24  : 2"},
        {10, 10, "A31  : 0"}, {10, 25, "A32  : 0"}, {10, 40, "A33  : 1"}, {10, 55, "A34  : 3"},
        {13, 6, "1.00   0.00   0.00   1.00"}, {14, 6, "0.00   1.00   0.00   2.00"}, {15, 6, "0.00   0.00   1.00   3.00"},
        {13, 46, "1.00   0.00   0.00   1.00"}, {14, 46, "0.00   1.00   0.00   2.00"}, {15, 46, "0.00   0.00   1.00   3.00"},
        {19, 5, "Determinant is :1.000"},
        {18, 47, "1.00    0.00    0.00"}, {19, 47, "0.00    1.00    0.00"}, {20, 47, "0.00    0.00    1.00"},
    };
    for (const Line& line : box_lines(12, 4, 3, 30, "> Row Echelon Form <", 10)) expected.push_back(line);
    for (const Line& line : box_lines(12, 43, 3, 31, "> Reduced Row Echelon Form <", 46)) expected.push_back(line);
    for (const Line& line : box_lines(17, 43, 3, 31, "> Inverse Matrix <", 50)) expected.push_back(line);
    EXPECT_EQ(work_area(), work_area_of(expected));
    expect_lines({{4, 5, "Solution", kBox}, {6, 25, "->", kBox}, {8, 10, "A11"}, {8, 17, "1", kBox},
                  {12, 4, "╒", kBox}, {12, 10, ">", kBox}, {13, 6, "1.00"}, {19, 5, "Determinant"}, {18, 47, "1.00"}});
}

// Row 2 minus twice row 1 is 0, -3, -6 | -7, which divided by -3 gives 0, 1, 2 | 2.33. Row 1 minus
// twice that is 1, 0, -1 | -0.67. The zero third row makes the determinant 0.
TEST_F(MatrixTools, ThreeByFourWithoutAnInverse) {
    enter({"1", "2", "3", "4", "2", "1", "0", "1", "0", "0", "0", "0"});
    ASSERT_TRUE(run(matrix_3x4).script_ended);
    expect_lines({{19, 5, "Determinant is :0.000e+000"},
                  {19, 50, "NO INVERSE", kError},
                  {15, 6, "0.00   0.00   0.00   0.00"},
                  {13, 46, "1.00   0.00   -1.00  -0.67"},
                  {14, 46, "0.00   1.00   2.00   2.33"}});
    // No inverse figures may stand in the first row of that box when the notice is shown.
    EXPECT_EQ(text_at(18, 47, 20), std::string(20, ' '));
}

// Entries too wide for their cells are written so that none runs into the next.
TEST_F(MatrixTools, WideEntriesKeepToTheirCells) {
    // The cells are seven columns wide. 123456.00 would fill nine, so it is written as 1e+005,
    // which leaves a blank before the next cell. -5000.00 takes eight but stands in the last
    // column, with no cell after it to run into.
    enter({"1", "123456", "0", "-5000", "0", "1", "0", "2", "0", "0", "1", "3"});
    ASSERT_TRUE(run(matrix_3x4).script_ended);
    expect_lines({{13, 6, "1.00   1e+005 0.00   -5000.00"}});
}

// An entry longer than its field's seven cells is kept whole and shown cut
// with the mark before the next label, which stays whole.
TEST_F(MatrixTools, LongEntriesStopBeforeTheNextLabel) {
    enter({"123456789012", "-1.23456e-300", "1", "123456789012"});
    ASSERT_TRUE(run(matrix_3x4).script_ended);
    expect_lines({{8, 10, "A11  : 123456» A12  : -1.234» A13  : 1       A14  : 123456789012"}});
}

TEST_F(MatrixTools, EscapeAndNoLeaveBothToolsWithTheWorkAreaCleared) {
    const struct {
        void (*tool)();
        // \x1b is Escape and \r is Enter. For both tools the scripts leave at the first field,
        // part way through the entries, and with n after a complete matrix.
        const char* keys;
    } ways[] = {
        {matrix_2x3, "\x1b"}, {matrix_2x3, "1\r2\r\x1b"}, {matrix_2x3, "1\r2\r3\r4\r5\r6\rn"},
        {matrix_3x4, "\x1b"}, {matrix_3x4, "1\r2\r3\r4\r5\r\x1b"}, {matrix_3x4, "1\r2\r3\r4\r5\r6\r7\r8\r9\r1\r2\r3\rn"},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.keys);
        pc.type(w.keys);
        // Here the tool must come back by itself; a run that merely used up its keys would mean
        // that it was still waiting.
        ASSERT_TRUE(run(w.tool).returned);
        EXPECT_TRUE(work_area_clear()) << screen();
    }
}

TEST_F(MatrixTools, AnotherPassStartsFromEmptyFields) {
    // These are the six entries of the regular system above, in the order asked, and then y for
    // another pass.
    pc.type("2\r1\r1\r3\r5\r10\ry");
    ASSERT_TRUE(run(matrix_2x3).script_ended);
    expect_lines({{7, 25, "A(11)  :"}, {7, 35, "  ", kBox}});
    // The first pass showed a final matrix and the A(12) label, so their absence proves that the
    // screen was cleared. A(12) is not due until A(11) has been entered.
    EXPECT_FALSE(screen_contains("Final Matrix"));
    EXPECT_FALSE(screen_contains("A(12)"));
}

}  // namespace
