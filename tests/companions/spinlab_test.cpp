// Spinlab on the scripted machine: its menu, both demonstrations with their
// numbers checked against values worked out by hand, the picture moving
// frame by frame, the monochrome refusal and the way out.
#include <string>

#include "companion_fixture.h"
#include "companions/spinlab/spin_physics.h"
#include "companions/spinlab/spinlab.h"
#include "winkit/input.h"

namespace {

// Each test queues its keys and frames first and then runs the program, which plays them until the
// script ends; the checks read the screen left behind. Every run starts again at the menu with the
// starting values, so a test calls choose before each run.
class SpinlabTest : public CompanionTest {
protected:
    void press(int second_code, int times) {
        for (int i = 0; i < times; ++i) pc.extended(second_code);
    }
    // The value behind a label of the numbers beside the picture.
    std::string figure(int r) const { return trimmed(r, 48, 31); }
    // Rows 4 to 20 of the picture as one string, for comparing two runs. It stops short of column
    // 48, where the numbers begin, so a changed number alone never counts as movement.
    std::string picture() const {
        std::string all;
        for (int r = 4; r <= 20; ++r) all += text_at(r, 2, 45) + "\n";
        return all;
    }
};

TEST_F(SpinlabTest, MainScreenOffersBothDemonstrations) {
    ASSERT_TRUE(run_program(run_spinlab).script_ended);
    EXPECT_TRUE(screen_contains("≡ Spinlab · Rotational Effects ≡"));
    EXPECT_TRUE(screen_contains("Conservation of Angular Momentum"));
    EXPECT_TRUE(screen_contains("Gyroscope Precession"));
    EXPECT_NE(row(24).find("Esc Exit"), std::string::npos);
}

TEST(SpinPhysics, MatchesTheFormulasWorkedByHand) {
    // Body plus two arm masses: 0.5 + 2 x 1.0 x 0.6² = 1.22.
    EXPECT_DOUBLE_EQ(moment_of_inertia({0.5, 1.0, 0.6}), 1.22);
    const Gyroscope g{0.5, 0.05, 0.1, 3000.0};
    EXPECT_DOUBLE_EQ(disc_inertia(g), 6.25e-4);
    EXPECT_NEAR(spin_rate(g), 314.1592653589793, 1e-12);
    EXPECT_NEAR(gravity_torque(g), 0.4903325, 1e-15);
    EXPECT_NEAR(precession_rate(g), 2.497242916275416, 1e-12);
}

TEST_F(SpinlabTest, PullingTheArmsInSpeedsTheFigureUp) {
    choose(1);
    ASSERT_TRUE(run_program(run_spinlab).script_ended);
    // The arms start fully out at 1.0 m: I = 0.5 + 2 = 2.5 and L = 2.5 x 1.5 = 3.75, the value
    // that every later speed is derived from.
    EXPECT_EQ(figure(8), "I          = 2.500 kg·m²") << screen();
    EXPECT_EQ(figure(10), "w          = 1.500 rad/s");

    // From r = 1.0 m to 0.6 m: I = 0.5 + 2 (0.36) = 1.22, w = 3.75 / 1.22 = 3.074 rad/s,
    // 29.35 rev/min, K = 1/2 (1.22) (3.074)^2 = 5.763 J; L stays 3.750.
    choose(1);
    // Each press moves the arms by 0.1 m.
    press(key::down, 4);
    ASSERT_TRUE(run_program(run_spinlab).script_ended);
    EXPECT_EQ(figure(7), "r          = 0.60 m");
    EXPECT_EQ(figure(8), "I          = 1.220 kg·m²");
    EXPECT_EQ(figure(10), "w          = 3.074 rad/s");
    EXPECT_EQ(figure(11), "           = 29.35 rev/min");
    EXPECT_EQ(figure(12), "L = I·w    = 3.750 kg·m²/s");
    EXPECT_EQ(figure(13), "K = ½·I·w² = 5.763 J");
    EXPECT_EQ(figure(16), "2.500·1.500 = 1.220·3.074");

    // The arms stop at 0.2 m and at 1.0 m: w = 3.75 / 0.58 = 6.466 rad/s.
    choose(1);
    // Eight presses would reach 0.2 m; the other twelve must change nothing.
    press(key::down, 20);
    ASSERT_TRUE(run_program(run_spinlab).script_ended);
    EXPECT_EQ(figure(7), "r          = 0.20 m");
    EXPECT_EQ(figure(10), "w          = 6.466 rad/s");
    choose(1);
    press(key::up, 5);
    ASSERT_TRUE(run_program(run_spinlab).script_ended);
    EXPECT_EQ(figure(7), "r          = 1.00 m");
}

TEST_F(SpinlabTest, TheFigureTurnsFrameByFrameAndStandsStillWithout) {
    choose(1);
    ASSERT_TRUE(run_program(run_spinlab).script_ended);
    const std::string still = picture();
    // Makes sure a figure was drawn at all, as two blank pictures would also compare equal further
    // down.
    EXPECT_NE(still.find("█"), std::string::npos) << still;
    choose(1);
    pass_frames(10);
    ASSERT_TRUE(run_program(run_spinlab).script_ended);
    EXPECT_NE(picture(), still);
    // A key is no frame: the figure has not moved.
    choose(1);
    pc.type("x");
    ASSERT_TRUE(run_program(run_spinlab).script_ended);
    EXPECT_EQ(picture(), still);
}

TEST_F(SpinlabTest, TheGyroscopePrecessesSlowerTheFasterItSpins) {
    struct Case {
        int faster, longer;  // Up and Right presses (negative: Down, Left)
        const char* spin;
        const char* precession;
        const char* period;
        bool rough;
    };
    // W = m g r / (I w) with m = 0.5 kg, R = 0.05 m, I = 6.25e-4 kg m², g = 9.80665.
    const Case cases[] = {
        {0, 0, "3000 rev/min", "2.497 rad/s", "2.516 s", false},
        {2, 0, "4000 rev/min", "1.873 rad/s", "3.355 s", false},
        {0, 10, "3000 rev/min", "4.994 rad/s", "1.258 s", false},
        {-5, 0, "500 rev/min", "14.983 rad/s", "0.419 s", true},
        {-20, 0, "500 rev/min", "14.983 rad/s", "0.419 s", true},
    };
    // Up and Down change the spin by 500 rev/min and stop at 500, so 5 and 20 presses down give
    // the same row. Ten presses of Right double the axle from 0.1 to 0.2 m, which doubles the
    // torque and so the precession.
    for (const Case& c : cases) {
        choose(2);
        press(c.faster >= 0 ? key::up : key::down, c.faster >= 0 ? c.faster : -c.faster);
        press(key::right, c.longer);
        ASSERT_TRUE(run_program(run_spinlab).script_ended);
        EXPECT_EQ(figure(7), std::string("Spin        = ") + c.spin) << screen();
        EXPECT_EQ(figure(15), std::string("            = ") + c.precession);
        EXPECT_EQ(figure(16), std::string("One turn in   ") + c.period);
        // Without the warning the row must be empty, so a warning shown at normal spin fails too.
        EXPECT_EQ(figure(20), c.rough ? "Spin this slow: Ω is rough." : "");
    }
    choose(2);
    ASSERT_TRUE(run_program(run_spinlab).script_ended);
    EXPECT_EQ(figure(6), "I = ½·m·R²  = 6.250e-004 kg·m²");
    EXPECT_EQ(figure(9), "L = I·w     = 0.196 kg·m²/s");
    EXPECT_EQ(figure(12), "m·g·r       = 0.490 N·m");
    const std::string still = picture();
    choose(2);
    // Frames alone, with no key pressed, must move the picture.
    pass_frames(8);
    ASSERT_TRUE(run_program(run_spinlab).script_ended);
    EXPECT_NE(picture(), still);
}

TEST_F(SpinlabTest, AMonochromeDisplayGetsTheMessageInstead) {
    pc.has_colour = false;
    ASSERT_TRUE(run_program(run_spinlab).script_ended);
    EXPECT_EQ(notice(), "EGA or Higher monitor is needed to run Spinlab.");
    // The second run shows the message again, and this key ends the program.
    pc.type("x");
    EXPECT_TRUE(run_program(run_spinlab).returned);
}

// The first two Escapes only lead back to the menu, otherwise choose(2) would have no menu to act
// on; the third, at the menu, ends the program. The frames before the first two make each arrive
// while a picture is moving.
TEST_F(SpinlabTest, EscapeLeavesEachDemonstrationThenTheProgram) {
    choose(1);
    pass_frames(3);
    pc.key(key::escape);
    choose(2);
    pass_frames(3);
    pc.key(key::escape);
    pc.key(key::escape);
    const RunEnd end = run_program(run_spinlab);
    EXPECT_TRUE(end.returned);
    EXPECT_TRUE(screen_blank());
}

}  // namespace
