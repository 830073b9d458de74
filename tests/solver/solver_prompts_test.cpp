// The prompt patterns every solver shares: the default-value prompt and the
// "Variable to Solve" menu, each with its F1 loop.
#include <optional>
#include <string>

#include "solver/steps.h"
#include "support/scripted_test.h"
#include "winkit/screen.h"

namespace {

constexpr std::string_view kInfo[] = {"Gravity pulls everything down at 9.8 m/s² near the ground.", "end"};
constexpr std::string_view kVariables[] = {"Force", "Mass", "Acceleration", "Exit to previous menu"};
constexpr int F1 = 59, kDown = 80;

using namespace solver;

TextBlock gravity_info() { return kInfo; }
constexpr Prompt kAcceleration{.row = 11, .col = 10, .text = "Enter acceleration (9.8) :", .unit = " m/s²",
                               .given = DefaultField{37, -9.8, "-9.8 m/s²"}};
constexpr Quantity kQuantities[] = {
    {{"SOLVE FOR FORCE", 49}, {9, 10, "Enter force :", " N"}, {14, 10, "Force :", " N"}},
    {{"SOLVE FOR MASS", 49}, {10, 10, "Enter mass :", " kg"}, {14, 10, "Mass :", " kg"}},
    {{"SOLVE FOR ACCELERATION", 49}, kAcceleration, {14, 10, "Acceleration :", " m/s²"}},
};
constexpr VariableMenu kMenu = variable_menu(kVariables, kQuantities,
    {.row = 5, .col = 49, .title = "Variable to Solve", .clear_bottom = 21, .clear_left = 49, .caption_row = 6});
constexpr Description kGravity{.subject = "Gravity", .info = gravity_info, .menu = &kMenu, .quantities = kQuantities};

class SolverPromptsTest : public ScriptedTest {
protected:
    // When the script runs out before ask returns, taken keeps what the caller put in it, so
    // callers start it with a value that the expected answer would change.
    RunEnd ask_acceleration(double& value, bool& taken) {
        return run([&] { taken = PassPrompts(kGravity).ask(kAcceleration, value); });
    }
    // current is both input and output: it names the item highlighted at the start and takes over
    // the new choice, so a test can pass the same variable to several calls in a row.
    RunEnd choose(int& result, int& current) {
        return run([&] { result = choose_unknown(kGravity, current); });
    }
};

TEST_F(SolverPromptsTest, DefaultPromptTakesTheDefaultOnlyOnAnEmptyEnter) {
    struct Case {
        const char* keys;
        double value;
        const char* shown;  // from column 37
        int attr;           // of the cell behind the number
    } cases[] = {
        {"\r", -9.8, "-9.8 m/s²", colours().menu_box},
        {"0\r", 0.0, "0 m/s²   ", colours().menu_text},
        {"-1.6\r", -1.6, "-1.6 m/s²", colours().menu_text},
    };
    for (const Case& c : cases) {
        clear_screen();
        // The x's cover columns 37 to 66. Blanking 17 cells clears 37 to 53, so the x at 54 shows
        // that the field went no further.
        put_text(11, 37, 7, std::string(30, 'x'));  // 17 field cells are blanked first
        pc.type(c.keys);
        double value = 99.0;
        bool taken = false;
        EXPECT_TRUE(ask_acceleration(value, taken).returned) << c.keys;
        EXPECT_TRUE(taken);
        EXPECT_EQ(value, c.value) << c.keys;
        EXPECT_EQ(text_at(11, 10, 26), "Enter acceleration (9.8) :");
        // Padding counts screen cells, not bytes: "-9.8 m/s²" is 9 cells but 10 bytes in UTF-8, so
        // 8 blanks fill the field of 17.
        EXPECT_EQ(text_at(11, 37, 17), std::string(c.shown) + std::string(17 - text_width(c.shown), ' ')) << c.keys;
        EXPECT_EQ(text_at(11, 54, 1), "x");
        EXPECT_EQ(attr_at(11, 41), c.attr) << c.keys;
        EXPECT_EQ(text_at(23, 14, 40).find("Register"), std::string::npos) << "no recall at such a prompt";
    }
}

TEST_F(SolverPromptsTest, DefaultPromptF1ExplainsAndAsksAgainEscapeLeaves) {
    pc.type("5");
    pc.extended(F1);
    pc.key(' ');  // closes the information screen
    pc.type("\r");
    double value = 0.0;
    bool taken = false;
    EXPECT_TRUE(ask_acceleration(value, taken).returned);
    EXPECT_TRUE(taken);
    EXPECT_EQ(value, -9.8) << "the 5 typed before F1 is gone";
    EXPECT_EQ(text_at(23, 14, 37), "Press F1 for Information on Gravity .");

    // The whole inside of the work area is filled, so that any cell Escape fails to blank shows
    // up. taken is still true from the call before, which makes the false below a real answer.
    for (int r = 5; r <= 21; ++r) put_text(r, 1, 7, std::string(78, '#'));
    pc.type("5\x1b");
    EXPECT_TRUE(ask_acceleration(value, taken).returned);
    EXPECT_FALSE(taken);
    for (int r = 5; r <= 21; ++r) EXPECT_EQ(text_at(r, 1, 78), std::string(78, ' ')) << r;
}

TEST_F(SolverPromptsTest, APromptsOwnKeyRuleStandsForItsPasss) {
    enum Typed { enter, f1, f1_info_enter };  // the last: F1, a key to close the information, Enter
    struct Case {
        PromptKeys pass, own;
        Typed typed;
        bool taken;
        bool cleared;        // the work area
        bool notice_stays;   // the MESSAGES line
    } cases[] = {
        {PromptKeys::any_key_leaves, PromptKeys::info_loop, f1_info_enter, true, false, false},
        {PromptKeys::info_loop, PromptKeys::any_key_leaves, f1, false, true, true},
        {PromptKeys::only_escape_leaves, PromptKeys::any_key_leaves, f1, false, true, true},
        {PromptKeys::info_at_first, PromptKeys::any_key_leaves, enter, true, false, true},
        {PromptKeys::any_key_leaves, PromptKeys::info_at_first, enter, true, false, false},
    };
    for (const Case& c : cases) {
        const int n = static_cast<int>(&c - cases);
        Description pass = kGravity;
        pass.keys = c.pass;
        Prompt own = kAcceleration;
        own.keys = c.own;
        clear_screen();
        put_text(5, 1, 7, "work");
        put_text(23, 14, 7, "old notice");
        if (c.typed != enter) pc.extended(F1);
        if (c.typed == f1_info_enter) pc.key(' ');
        if (c.typed != f1) pc.type("\r");
        double value = 0.0;
        bool taken = !c.taken;
        EXPECT_TRUE(run([&] { taken = PassPrompts(pass).ask(own, value); }).returned) << n;
        EXPECT_EQ(taken, c.taken) << n;
        EXPECT_EQ(text_at(5, 1, 4), c.cleared ? "    " : "work") << n;
        EXPECT_EQ(text_at(23, 14, 10) == "old notice", c.notice_stays) << n;
    }
}

TEST_F(SolverPromptsTest, VariableMenuKeepsTheChoiceAndLeavesByEscapeOrItsLastItem) {
    // Items count from 1, so two Downs from item 1 reach item 3, Acceleration.
    int result = -1, current = 1;
    pc.extended(kDown);
    pc.extended(kDown);
    pc.type("\r");
    EXPECT_TRUE(choose(result, current).returned);
    EXPECT_EQ(result, 3);
    EXPECT_EQ(current, 3);
    EXPECT_EQ(text_at(6, 51, 5), "     ") << "the screen beneath is back";

    pc.extended(F1);  // the information screen, then the menu again on the same item
    pc.key(' ');
    pc.type("\r");
    EXPECT_TRUE(choose(result, current).returned);
    EXPECT_EQ(result, 3);

    // Escape and the exit item both give 0 but leave current at 3. The second round relies on
    // that: a single Down reaches the exit item, the fourth, only from item 3.
    for (const char* keys : {"\x1b", "\r"}) {
        for (int r = 5; r <= 21; ++r) put_text(r, 1, 7, std::string(40, '#'));
        if (keys[0] == '\r') pc.extended(kDown);  // from item 3 to the exit item
        pc.type(keys);
        EXPECT_TRUE(choose(result, current).returned) << keys;
        EXPECT_EQ(result, 0) << keys;
        EXPECT_EQ(current, 3) << keys;
        EXPECT_EQ(text_at(10, 1, 40), std::string(40, ' ')) << keys;
    }
}

TEST_F(SolverPromptsTest, AnItemWithoutAQuantityLeavesAndShowsNoCaption) {
    // A menu built by hand, one item more than its quantities.
    static constexpr std::string_view kFour[] = {"Force", "Mass", "Acceleration", "Jerk", "Exit to previous menu"};
    static constexpr VariableMenu kLonger{.row = 5, .col = 49, .title = "Variable to Solve", .items = kFour,
                                   .clear_bottom = 21, .clear_left = 49, .caption_row = 6};
    Description longer = kGravity;
    longer.menu = &kLonger;
    int current = 1;
    std::optional<std::size_t> unknown = 0;
    for (int i = 0; i < 3; ++i) pc.extended(kDown);
    pc.type("\r");
    EXPECT_TRUE(run([&] { unknown = begin_choose_unknown_pass(longer, current); }).returned);
    EXPECT_FALSE(unknown.has_value());
    for (int r = 5; r <= 21; ++r) EXPECT_EQ(text_at(r, 1, 78), std::string(78, ' ')) << r << "\n" << screen();
}

TEST_F(SolverPromptsTest, OnlyASolverWithAnExplanationOffersF1) {
    // No info is given here, so begin_pass has nothing to offer and must leave the old notice on
    // row 23 alone.
    constexpr Description plain{.subject = "Drag Force"};
    put_text(23, 14, 7, "old notice");
    begin_pass(plain);
    EXPECT_EQ(text_at(23, 14, 10), "old notice");
    begin_pass(kGravity);
    EXPECT_EQ(text_at(23, 14, 36), "Press F1 for information on Gravity.");
}

}  // namespace
