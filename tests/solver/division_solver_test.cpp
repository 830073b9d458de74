// A solver written only for this test, the way every topic writes its own:
// a description (heading, prompts, result line, save) and a formula with its guard. It is driven by keys
// through a whole calculation on a topic screen.
#include <string>

#include "common/program_values.h"
#include "registers/panel.h"
#include "solver/description.h"
#include "support/scripted_test.h"
#include "winkit/screen.h"

namespace {

constexpr std::string_view kSpeedInfo[] = {
    "Average speed is the distance travelled divided by the time it took:",
    "",
    "                           v = d / t",
    "End of information",
};

TextBlock speed_info() { return kSpeedInfo; }

using namespace solver;

// v = d / t
Solved average_speed(std::size_t, const Values& x) { return x[1] == 0.0 ? divide_by_zero() : answer(x[0] / x[1]); }

constexpr Heading kHeadings[] = {{5, 10, "Average Speed -> v = d / t"}};
constexpr Prompt kPrompts[] = {
    {8, 10, "Enter distance (meters) :", " m", 0},
    {9, 10, "Enter time    (seconds) :", " s", 1},
};
constexpr ResultLine kResults[] = {{12, 10, "Speed        :", " m/s"}};
constexpr Description kAverageSpeed{
    .subject = "Average Speed",
    .info = speed_info,
    .headings = kHeadings,
    .keys = PromptKeys::info_at_first,
    .prompts = kPrompts,
    .results = kResults,
    .formula = average_speed,
};

constexpr int F1 = 59;

class DivisionSolverTest : public ScriptedTest {
protected:
    DivisionSolverTest() { registers()[2] = 4.0; }
    // Each run starts from the topic screen, as the topic menu leaves it.
    RunEnd solve(std::string_view keys = {}) {
        prepare_topic_screen();
        draw_register_panel(kLogoLine1, kLogoLine2, section_title(1, "> TEST TOPIC <"));
        pc.type(keys);
        return run([] { run_solver(kAverageSpeed); });
    }
    std::string line(int r) const {  // columns 1 to 78, without the blanks after the text
        const std::string text = text_at(r, 1, 78);
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }
    bool work_area_clear() const {
        for (int r = 5; r <= 21; ++r)
            if (!line(r).empty()) return false;
        return true;
    }
};

TEST_F(DivisionSolverTest, TypedAndRecalledValuesGiveTheResultLine) {
    EXPECT_TRUE(solve().script_ended);
    EXPECT_EQ(line(5), "         Average Speed -> v = d / t");
    EXPECT_EQ(text_at(23, 14, 45), "Press F1 for information on Average Speed.   ");

    EXPECT_TRUE(solve("10\r\r2\r").script_ended);  // 10 typed, the time recalled from register 2
    EXPECT_EQ(line(8), "         Enter distance (meters) : 10 m");
    EXPECT_EQ(line(9), "         Enter time    (seconds) : 4.000 s");
    EXPECT_EQ(line(12), "         Speed        : 2.500 m/s");
    EXPECT_EQ(attr_at(12, 10), colours().menu_text);
    EXPECT_NE(row(19).find("Select Option"), std::string::npos);
}

TEST_F(DivisionSolverTest, SavedResultShowsInThePanelAndEXitLeaves) {
    EXPECT_TRUE(solve("10\r\r2\rS1\r").script_ended);
    EXPECT_EQ(registers()[1], 2.5);
    EXPECT_EQ(text_at(1, 10, 15), "#1 = 2.500e+000");
    EXPECT_EQ(text_at(4, 32, 14), "> TEST TOPIC <");
    EXPECT_EQ(text_at(23, 14, 28), "Number stored in register #1");
    EXPECT_NE(row(19).find("Select Option"), std::string::npos);  // the menu is offered again

    EXPECT_TRUE(solve("10\r\r2\rS1\rX").returned);
    EXPECT_TRUE(work_area_clear()) << screen();
    EXPECT_EQ(text_at(1, 10, 15), "#1 = 2.500e+000");
}

TEST_F(DivisionSolverTest, ZeroTimeIsGuardedAndNewValuesStartAgain) {
    EXPECT_TRUE(solve("5\r0\r").script_ended);
    EXPECT_EQ(text_at(2, 19, 42), "Divide by Zero error - Calculation aborted");
    EXPECT_TRUE(line(12).empty());

    EXPECT_TRUE(solve("5\r0\r N").script_ended);
    EXPECT_EQ(line(8), "         Enter distance (meters) :");
    EXPECT_TRUE(line(9).empty());
    EXPECT_EQ(text_at(1, 10, 15), "#1 = 0.000e+000");  // the box was over the panel

    EXPECT_TRUE(solve("5\r0\r N\x1b").returned);  // Escape at a prompt leaves at once
    EXPECT_TRUE(work_area_clear());
    EXPECT_EQ(registers()[1], 0.0);
}

TEST_F(DivisionSolverTest, F1ExplainsAtTheFirstPromptAndLeavesAtTheSecond) {
    pc.type("3");
    pc.extended(F1);
    EXPECT_TRUE(solve().script_ended);
    EXPECT_NE(row(6).find("Information on Average Speed "), std::string::npos);
    EXPECT_NE(row(9).find("v = d / t"), std::string::npos);
    EXPECT_FALSE(screen_contains("End of information"));

    pc.type("3");
    pc.extended(F1);
    EXPECT_TRUE(solve(" ").script_ended);  // any key closes it; the same prompt, its field empty again
    EXPECT_EQ(line(8), "         Enter distance (meters) :");
    EXPECT_EQ(text_at(23, 14, 44), "Press F1 for Information on Average Speed . ");

    pc.type("3\r");
    pc.extended(F1);
    EXPECT_TRUE(solve().returned);
    EXPECT_EQ(line(8), "");  // leaving by F1 clears what the solver drew, as Escape does
}

}  // namespace
