// CURVEX on the scripted machine: its main screen, worked curves checked
// against values computed by hand, the point moved by keys and the mouse,
// the inputs it refuses, and the way out.
#include <cmath>
#include <string>

#include "companion_fixture.h"
#include "companions/curvex/curve_plot.h"
#include "companions/curvex/curvex.h"
#include "companions/curvex/jfet.h"
#include "winkit/input.h"

namespace {

class CurvexTest : public CompanionTest {
protected:
    // Chooses the channel (1 N, 2 P) and types IDSS and VP.
    void enter(int channel, const char* idss, const char* vp) {
        if (channel == 2) pc.extended(key::down);
        pc.key(key::enter);
        pc.type(idss);
        pc.key(key::enter);
        pc.type(vp);
        pc.key(key::enter);
    }
    std::string readout() const { return trimmed(20, 3, 75); }
};

TEST_F(CurvexTest, MainScreenOffersTheChannelAndNamesTheWayOut) {
    const RunEnd end = run_program(run_curvex);
    ASSERT_TRUE(end.script_ended);
    EXPECT_TRUE(screen_contains("≡ CURVEX · JFET Transfer Curve ≡")) << screen();
    EXPECT_TRUE(screen_contains("ID = IDSS·(1 - VGS/VP)²"));
    EXPECT_TRUE(screen_contains("N-channel (VP below 0)"));
    EXPECT_TRUE(screen_contains("P-channel (VP above 0)"));
    EXPECT_NE(row(24).find("Esc Exit"), std::string::npos) << row(24);
}

TEST_F(CurvexTest, TheTicksOfExtremeValuesStayLeftOfTheAxisInsideTheFrame) {
    // IDSS 1e308: the top tick is IDSS itself, not an overflowed 4·IDSS/4.
    enter(1, "1e308", "-1e-308");
    ASSERT_TRUE(run_program(run_curvex).script_ended);
    EXPECT_EQ(trimmed(4, 1, 9), "1.0e+308") << screen();
    EXPECT_FALSE(screen_contains("out of range ║"));
    for (int r = 4; r <= 16; ++r) EXPECT_EQ(text_at(r, 0, 1), "║") << r;
}

TEST_F(CurvexTest, TheValuesOfTheVisitAreKeptAndSaidSo) {
    // Back from the curve, an empty Enter keeps IDSS whatever the channel,
    // VP for the same channel; the MESSAGES line says what is kept.
    enter(1, "10", "-4");
    pc.key(key::escape);
    pc.key(key::enter);
    pc.check([this] { EXPECT_EQ(notice(), "Enter alone keeps 10.000"); });
    pc.key(key::enter);
    pc.check([this] { EXPECT_EQ(notice(), "Enter alone keeps -4.000"); });
    pc.key(key::enter);
    ASSERT_TRUE(run_program(run_curvex).script_ended);
    EXPECT_EQ(readout(), "VGS = -2.000 V    ID = 2.500 mA    gm = 2.500 mS");
}

TEST(JfetFormulas, MatchTheSquareLawComputedByHand) {
    // Values from ID = IDSS (1 - VGS/VP)^2 and gm = 2 IDSS/|VP| (1 - VGS/VP), by hand.
    struct Case {
        Jfet j;
        double vgs, id, gm;
    };
    const Case cases[] = {
        {{Channel::n, 10.0, -4.0}, -2.0, 2.5, 2.5},     // VGS = VP/2: ID = IDSS/4
        {{Channel::n, 10.0, -4.0}, -4.0, 0.0, 0.0},     // pinched off
        {{Channel::n, 10.0, -4.0}, 0.0, 10.0, 5.0},     // ID = IDSS, gm = gm0
        {{Channel::n, 12.0, -3.0}, -1.0, 5.333333333333333, 5.333333333333333},
        {{Channel::p, 8.0, 3.0}, 1.5, 2.0, 2.6666666666666665},
        {{Channel::p, 5.0, 2.5}, 0.5, 3.2, 3.2},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(drain_current(c.j, c.vgs), c.id, 1e-12) << c.vgs;
        EXPECT_NEAR(transconductance(c.j, c.vgs), c.gm, 1e-12) << c.vgs;
    }
}

TEST_F(CurvexTest, HalfThePinchOffVoltageGivesAQuarterOfIdss) {
    enter(1, "10", "-4");
    ASSERT_TRUE(run_program(run_curvex).script_ended);
    // The point starts at VGS = VP/2.
    EXPECT_EQ(readout(), "VGS = -2.000 V    ID = 2.500 mA    gm = 2.500 mS") << screen();
    // The table runs from VP to 0; the point's row is highlighted.
    EXPECT_EQ(text_at(4, 55, 22), "    -4.000       0.000");
    EXPECT_EQ(text_at(8, 55, 22), "    -2.000       2.500");
    EXPECT_EQ(text_at(12, 55, 22), "     0.000      10.000");
    EXPECT_EQ(attr_at(8, 60), 48);
    EXPECT_EQ(attr_at(7, 60), 3);
    // Tick values on both axes.
    EXPECT_EQ(text_at(4, 4, 7), "10.00 ┤");
    EXPECT_EQ(text_at(16, 5, 6), "0.00 ┤");
    EXPECT_EQ(text_at(18, 9, 5), "-4.00");
    EXPECT_EQ(text_at(18, 49, 4), "0.00");
    // ID = 2.5 mA is pixel (1 - 1/4) * 24 = 18: the upper half of row 13, in the point's colour.
    EXPECT_EQ(text_at(13, 31, 1), "▀");
    EXPECT_EQ(attr_at(13, 31) & 15, 15);
    EXPECT_EQ(text_at(17, 31, 1), "▲");
    // ID = IDSS at VGS = 0: the top right of the graph.
    EXPECT_NE(text_at(4, 51, 1), " ");
    EXPECT_EQ(text_at(4, 12, 1), " ");
}

TEST_F(CurvexTest, TheArrowsMoveThePointAlongTheCurve) {
    enter(1, "10", "-4");
    for (int i = 0; i < 10; ++i) pc.extended(key::right);
    ASSERT_TRUE(run_program(run_curvex).script_ended);
    // Ten columns of 0.1 V: VGS = -1, ID = 10 (0.75)^2 = 5.625, gm = 5 (0.75) = 3.75.
    EXPECT_EQ(readout(), "VGS = -1.000 V    ID = 5.625 mA    gm = 3.750 mS");
}

TEST_F(CurvexTest, APChannelCurveRunsFromZeroToVp) {
    enter(2, "8", "3");
    ASSERT_TRUE(run_program(run_curvex).script_ended);
    // VGS = 1.5: ID = 8 (0.5)^2 = 2, gm = 2 * 8 / 3 * 0.5 = 2.667.
    EXPECT_EQ(readout(), "VGS = 1.500 V    ID = 2.000 mA    gm = 2.667 mS");
    EXPECT_EQ(text_at(4, 55, 22), "     0.000       8.000");
    EXPECT_EQ(text_at(12, 55, 22), "     3.000       0.000");
}

TEST_F(CurvexTest, HomeEndAndClicksGlideThePointFrameByFrame) {
    enter(1, "10", "-4");
    pc.extended(key::end);
    pass_frames(1);
    ASSERT_TRUE(run_program(run_curvex).script_ended);
    // Three columns a frame: one frame on, the point is at column 23.
    EXPECT_EQ(readout(), "VGS = -1.700 V    ID = 3.306 mA    gm = 2.875 mS");

    enter(1, "10", "-4");
    pc.extended(key::end);
    pass_frames(7);
    pc.click(10, 11);  // the left end of the graph
    pass_frames(14);
    ASSERT_TRUE(run_program(run_curvex).script_ended);
    EXPECT_EQ(readout(), "VGS = -4.000 V    ID = 0.000 mA    gm = 0.000 mS");
}

TEST_F(CurvexTest, TheEndOfTheGlideNeedsNoMoreFrames) {
    enter(1, "10", "-4");
    pc.extended(key::end);
    pass_frames(7);
    pc.type("x");  // taken by a wait without a deadline, once the point stands at VGS = 0
    ASSERT_TRUE(run_program(run_curvex).script_ended);
    EXPECT_EQ(readout(), "VGS = 0.000 V    ID = 10.000 mA    gm = 5.000 mS");
}

TEST_F(CurvexTest, WithoutUnicodeTheCurveIsPlainAsciiPoints) {
    enter(1, "10", "-4");
    ASSERT_TRUE(run_program(run_curvex, PlotCells::ascii).script_ended);
    for (int r = 4; r <= 16; ++r)
        for (const char c : text_at(r, 11, 41)) EXPECT_TRUE(c == ' ' || c == '\'' || c == '.' || c == ':') << r;
    EXPECT_EQ(text_at(13, 31, 1), "'");
}

TEST_F(CurvexTest, RefusedValuesAreNamedAndAskedAgain) {
    struct Case {
        int channel;
        const char* keys;
        const char* message;
    };
    const Case cases[] = {
        {1, "0\r", "IDSS must be greater than 0 mA."},
        {1, "-2\r", "IDSS must be greater than 0 mA."},
        {1, "1e999\r", "That number is too large to work with; type another."},
        {1, "\r", "Type a number, or press Escape to go back."},
        {1, "10\r0\r", "VP cannot be 0 V: the curve runs from VP to 0."},
        {1, "10\r4\r", "An N-channel JFET has a negative VP (for example -4 V)."},
        {2, "10\r-4\r", "A P-channel JFET has a positive VP (for example 4 V)."},
    };
    for (const Case& c : cases) {
        if (c.channel == 2) pc.extended(key::down);
        pc.key(key::enter);
        pc.type(c.keys);
        ASSERT_TRUE(run_program(run_curvex).script_ended);
        EXPECT_EQ(notice(), c.message) << c.keys;
        EXPECT_EQ(attr_at(23, 14), 12);
        EXPECT_FALSE(screen_contains("VGS (V)")) << c.keys;
    }
    // A good value after a refused one is taken.
    pc.key(key::enter);
    pc.type("10\r4\r-4\r");
    ASSERT_TRUE(run_program(run_curvex).script_ended);
    EXPECT_EQ(readout(), "VGS = -2.000 V    ID = 2.500 mA    gm = 2.500 mS");
}

TEST_F(CurvexTest, EscapeLeavesTheCurveThenTheProgram) {
    enter(1, "10", "-4");
    pc.key(key::escape);
    ASSERT_TRUE(run_program(run_curvex).script_ended);
    EXPECT_TRUE(screen_contains("N-channel (VP below 0)"));
    // New values: an empty Enter keeps the last ones.
    enter(1, "10", "-4");
    pc.key(key::escape);
    pc.key(key::enter);
    pc.type("\r\r");
    ASSERT_TRUE(run_program(run_curvex).script_ended);
    EXPECT_EQ(readout(), "VGS = -2.000 V    ID = 2.500 mA    gm = 2.500 mS") << screen();
    // Escape at the channel menu ends the program on a clear screen.
    enter(1, "10", "-4");
    pc.key(key::escape);
    pc.key(key::escape);
    const RunEnd end = run_program(run_curvex);
    EXPECT_TRUE(end.returned);
    EXPECT_TRUE(screen_blank()) << screen();
}

}  // namespace
