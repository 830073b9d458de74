// The Math Functions menu: its ten items in two columns, the tool each one
// starts, the highlight coming back to the tool just used, and the ways out.
#include "math_test_support.h"
#include "topics/math_functions.h"
#include "winkit/input.h"

namespace {

// Drives the menu by keys and checks the layout, the tool behind each item, the highlight after a
// tool is left, and both ways out. A test queues its keys with choose() or pc.key() and then calls
// run_menu(), which plays them. The run ends as script_ended when the keys are used up with the
// menu or a tool still open, and as returned when the menu itself has finished. These texts stand
// in item order, so item k is entry k - 1.
constexpr std::string_view kItems[] = {
    "Rectangular to Polar (2D)",   "Polar to Rectangular (2D)",   "Sum of Two Polar Vectors (2D)",
    "Sum of Two Rect Vectors (2D)", "Solve Quadratic",             "Calculate Unit Vector",
    "(3D) Dot, Cross and Cosine",  "2 Dim Square or Aug. Matrix", "3 Dim Square or Aug. Matrix",
    "Return to main menu",
};

class MathFunctionsMenu : public MathToolsTest {
protected:
    RunEnd run_menu() { return run(math_functions_menu); }
    // The box at (6, 6); item k on row 7 + (k-1)/2, column 8 + 30 * ((k-1) % 2).
    static int item_row(int item) { return 7 + (item - 1) / 2; }
    // Odd items fall in column 8 and even ones in column 38; item 10 is therefore at row 11,
    // column 38.
    static int item_col(int item) { return 8 + 30 * ((item - 1) % 2); }
    bool highlighted(int item) const { return attr_at(item_row(item), item_col(item)) == colours().selected_text; }
    // From item 1, as the menu opens.
    void choose(int item) {
        // Down moves by a whole row of two items: item 7 takes three moves down and none right,
        // item 10 four down and one right.
        for (int i = 0; i < (item - 1) / 2; ++i) pc.extended(key::down);
        if ((item - 1) % 2 == 1) pc.extended(key::right);
        pc.key(key::enter);
    }
};

TEST_F(MathFunctionsMenu, TenItemsInTwoColumns) {
    ASSERT_TRUE(run_menu().script_ended);
    EXPECT_NE(row(6).find("Math Functions"), std::string::npos);
    EXPECT_EQ(text_at(6, 6, 1), "╔");
    for (int item = 1; item <= 10; ++item) {
        const std::string_view text = kItems[item - 1];
        EXPECT_EQ(text_at(item_row(item), item_col(item), text_width(text)), text) << item;
    }
    EXPECT_TRUE(highlighted(1));
}

TEST_F(MathFunctionsMenu, EachItemStartsItsTool) {
    const std::string_view headings[] = {
        "Conversion of rectangular to polar form.",
        "Conversion from polar to rectangular form.",
        "The sum of two polar equations converted to rectangular",
        "Function: Two 2D vectors are summed and converted from rectangular",
        "==> QUADRATIC SOLVER <==",
        "Calculation of a the unit vector for up to 4 dimensions.",
        "Calculation of the Dot, Cross and Cosine angle formed",
        "Solution of a 2 X 3 Augmented matrix and calculation",
        "Solution of a 3 X 4 matrix and determinant.",
    };
    // Stops at 9 because item 10 opens no tool.
    for (int item = 1; item <= 9; ++item) {
        SCOPED_TRACE(item);
        choose(item);
        ASSERT_TRUE(run_menu().script_ended);
        EXPECT_TRUE(screen_contains(headings[item - 1])) << screen();
        EXPECT_FALSE(screen_contains("Math Functions"));
    }
}

TEST_F(MathFunctionsMenu, TheHighlightComesBackToTheToolJustUsed) {
    choose(7);
    pc.key(key::escape);  // at the tool's first field
    ASSERT_TRUE(run_menu().script_ended);
    EXPECT_TRUE(highlighted(7)) << screen();
    // Item 1 is where a newly opened menu starts, so this rules out a fresh start after the tool.
    EXPECT_FALSE(highlighted(1));
}

TEST_F(MathFunctionsMenu, ReturnToMainMenuAndEscapeLeaveWithTheWorkAreaCleared) {
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Return to main menu");
        if (escape) pc.key(key::escape);
        else choose(10);
        // returned, not script_ended: the menu must leave by itself.
        ASSERT_TRUE(run_menu().returned);
        EXPECT_TRUE(work_area_clear()) << screen();
    }
}

}  // namespace
