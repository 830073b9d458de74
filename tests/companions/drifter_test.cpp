// Drifter on the scripted machine: shapes that move frame by frame in all
// sixteen colours over the whole screen, and every way it ends, without
// leaving a key behind for the program that started it.
#include <set>
#include <string>

#include "companion_fixture.h"
#include "companions/drifter/drifter.h"
#include "companions/drifter/drifting_shapes.h"
#include "winkit/input.h"

namespace {

// Adds nothing to the base fixture, whose constructor puts the mouse driver in place; the click
// and movement cases below need it.
class DrifterTest : public CompanionTest {};

TEST_F(DrifterTest, ShapesDriftFrameByFrame) {
    ASSERT_TRUE(run_program(run_drifter).script_ended);
    // The cells are copied into a vector of their own, since the second run draws over the same
    // screen.
    const std::vector<platform::Cell> start = cells();
    EXPECT_TRUE(screen_contains("▄██▄")) << screen();
    EXPECT_TRUE(screen_contains("≈≈≈≈≈"));
    EXPECT_FALSE(pc.video.cursor_visible);
    pass_frames(5);
    ASSERT_TRUE(run_program(run_drifter).script_ended);
    EXPECT_NE(cells(), start);
}

TEST(DriftingShapes, StayOnTheScreenAndTakeEverySixteenColours) {
    DriftingShapes shapes;
    // One set for each shape, so that a shape stuck on a few colours can't hide behind the others.
    std::vector<std::set<int>> seen(shapes.shapes().size());
    for (int frame = 0; frame < 20000; ++frame) {
        shapes.advance();
        for (std::size_t i = 0; i < shapes.shapes().size(); ++i) {
            const DriftingShape& s = shapes.shapes()[i];
            ASSERT_GE(s.col, 0.0);
            // Columns count from 0 and the sum is the first column past the shape, so 80 is
            // allowed: a shape 5 wide may stand at column 75 and cover 75 to 79.
            ASSERT_LE(s.col + s.width(), 80.0);
            ASSERT_GE(s.row, 0.0);
            ASSERT_LE(s.row + s.height(), 25.0);
            seen[i].insert(s.colour);
        }
    }
    for (const auto& colours_seen : seen) EXPECT_EQ(colours_seen.size(), 16u);
    // Colour 0 on the black background would be invisible, so it alone of the two checked here
    // gets a background: 0x70 is black on grey, while 9 stays as it is.
    EXPECT_EQ(shape_attr(0), 0x70) << "black shows on grey";
    EXPECT_EQ(shape_attr(9), 9);
}

TEST_F(DrifterTest, AnyKeyClickOrMovementEndsItOnAClearScreen) {
    struct Case {
        const char* what;
        std::function<void(platform::ScriptedMachine&)> input;
    };
    const Case cases[] = {
        {"a letter", [](auto& m) { m.type("x"); }},
        {"Enter", [](auto& m) { m.key(key::enter); }},
        {"an arrow key, both codes of it", [](auto& m) { m.extended(key::down); }},
        {"a click", [](auto& m) { m.click(12, 40); }},
        {"a move of the mouse", [](auto& m) { m.move_mouse(3, 7); }},
    };
    for (const Case& c : cases) {
        // Two frames pass first, so the input meets shapes already drifting and not only the
        // opening picture.
        pass_frames(2);
        c.input(pc);
        const RunEnd end = run_program(run_drifter);
        EXPECT_TRUE(end.returned) << c.what;
        EXPECT_TRUE(screen_blank()) << c.what;
        // An arrow key arrives as two codes. If the program took just the first, the second would
        // still wait here and reach whatever reads the keyboard next.
        EXPECT_FALSE(pc.key_waiting()) << c.what << ": nothing left for Solvarium's menu";
        EXPECT_TRUE(pc.video.cursor_visible);
    }
}

TEST_F(DrifterTest, APointerThatStaysPutDoesNotEndIt) {
    pc.move_mouse(0, 0);  // where the pointer already is
    pass_frames(1);
    // The script running out means that Drifter was still waiting: a mouse report only ends it
    // when the position differs.
    EXPECT_TRUE(run_program(run_drifter).script_ended);
}

}  // namespace
