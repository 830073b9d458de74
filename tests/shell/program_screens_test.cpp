// The screens about the program itself: the information box over the main
// menu, and the text page of the credits.
#include <functional>
#include <string>

#include "shell/companions.h"
#include "shell/program_screens.h"
#include "support/scripted_test.h"
#include "winkit/frames.h"
#include "winkit/input.h"
#include "winkit/screen.h"

namespace {

class ProgramScreensTest : public ScriptedTest {
protected:
    // A screen where any cell left unrestored would show.
    void fill_screen() {
        for (int r = 0; r < 25; ++r)
            for (int c = 0; c < 80; ++c) put_text(r, c, (r * 80 + c) % 127 + 1, std::string(1, 'a' + (r + c) % 26));
    }
    static int centred_col(std::string_view text) { return (80 - text_width(text)) / 2 + 1; }
};

TEST_F(ProgramScreensTest, ProgramInformationFillsRowsZeroToTwentyThreeAndRestoresTheScreen) {
    fill_screen();
    const auto before = cells();
    const std::string last_row = row(24);
    ASSERT_TRUE(run(show_program_information).script_ended);

    // A double box over rows 0 to 23 and columns 1 to 79, heading in its top border.
    EXPECT_EQ(text_at(0, 1, 1), "╔");
    EXPECT_EQ(text_at(0, 79, 1), "╗");
    EXPECT_EQ(text_at(23, 1, 1), "╚");
    EXPECT_EQ(text_at(23, 79, 1), "╝");
    EXPECT_EQ(row(24), last_row);
    EXPECT_EQ(text_at(0, 0, 1), "a");
    EXPECT_EQ(text_at(0, 27, 27), "►Information on SOLVARIUM ◄");
    EXPECT_EQ(attr_at(0, 28), colours().selected_text);
    EXPECT_EQ(attr_at(0, 1), colours().selected_text);

    // 22 lines from row 1, the first and the last empty.
    EXPECT_EQ(text_at(1, 2, 77), std::string(77, ' '));
    EXPECT_EQ(text_at(2, 3, 68), "Solvarium is a multi-faceted program which has many subprograms and ");
    EXPECT_EQ(attr_at(2, 3), colours().menu_text);
    EXPECT_EQ(text_at(7, 3, 75), "The REGISTERS can be used to pass information from one function to another ");
    EXPECT_EQ(text_at(14, 3, 69), "       mouse button acts as select or <return>, both buttons is <Esc>");
    EXPECT_EQ(text_at(21, 3, 8), "version.");
    EXPECT_EQ(text_at(22, 2, 77), std::string(77, ' '));

    pc.key('x');
    fill_screen();
    ASSERT_TRUE(run(show_program_information).returned);
    EXPECT_TRUE(cells() == before) << screen();
}

TEST_F(ProgramScreensTest, TextCreditsWaitForAKeyThenTheMainFrame) {
    ASSERT_TRUE(run([] { show_credits(0); }).script_ended);
    constexpr std::string_view kName = "- SOLVARIUM (tm) -";
    EXPECT_EQ(text_at(6, centred_col(kName), text_width(kName)), kName);
    EXPECT_EQ(attr_at(6, centred_col(kName)), colours().error_message);
    for (int r : {9, 11, 13, 14}) {
        const std::string line = row(r);
        const std::size_t first = line.find_first_not_of(' ');
        ASSERT_NE(first, std::string::npos) << "row " << r;
        const std::size_t length = line.find_last_not_of(' ') - first + 1;
        EXPECT_EQ(static_cast<int>(first), (80 - static_cast<int>(length)) / 2 + 1) << "centred, row " << r;
        EXPECT_EQ(attr_at(r, static_cast<int>(first)), colours().menu_box) << r;
    }
    for (int r : {7, 8, 10, 12}) EXPECT_EQ(row(r), std::string(80, ' ')) << r;

    pc.key('x');
    ASSERT_TRUE(run([] { show_credits(0); }).returned);
    EXPECT_FALSE(screen_contains("SOLVARIUM (tm)"));
    EXPECT_EQ(text_at(1, 11, 18), "≡ Solvarium V5.0 ≡");
    EXPECT_EQ(text_at(23, 2, 11), "MESSAGES >>");
}

// F1's second code is ';': left behind, the utility menu would read it as
// its next key. The screens that wait for any key take the whole key.
TEST_F(ProgramScreensTest, AnExtendedKeyEndsAWaitWhole) {
    const std::function<void()> waits[] = {[] { show_credits(0); }, [] { report_missing_program("Formlist"); }};
    for (const auto& wait : waits) {
        pc.extended(59);
        pc.key('x');
        int next = 0;
        ASSERT_TRUE(run([&] {
            wait();
            next = getch();
        }).returned);
        EXPECT_EQ(next, 'x');
    }
}

// Until the graphics title screen exists, its two modes take the text page;
// any other mode shows nothing and does not wait.
TEST_F(ProgramScreensTest, CreditsByFontMode) {
    for (int mode : {1, 2}) {
        EXPECT_TRUE(run([=] { show_credits(mode); }).script_ended) << mode;
        EXPECT_TRUE(screen_contains("- SOLVARIUM (tm) -")) << mode;
    }
    EXPECT_TRUE(run([] { show_credits(3); }).returned);
    EXPECT_FALSE(screen_contains("SOLVARIUM (tm)"));
    EXPECT_EQ(text_at(23, 2, 11), "MESSAGES >>");
}

}  // namespace
