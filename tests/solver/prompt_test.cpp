#include "solver/prompt.h"
#include "support/scripted_test.h"
#include "winkit/screen.h"

namespace {

// "Enter Mass    (Kilograms):" is 26 cells long: at column 10 its field
// starts at column 37.
constexpr const char* kPrompt = "Enter Mass    (Kilograms):";
constexpr int kField = 37;

class PromptTest : public ScriptedTest {
protected:
    int ask(double& value) {
        int code = -99;
        last_ = run([&] { code = prompt_value(10, 10, colours().menu_text, colours().menu_box, value, kPrompt, " kg"); });
        return code;
    }
    RunEnd last_;
};

TEST_F(PromptTest, TypedValueGetsItsUnitBehindTheLastCharacter) {
    put_text(10, 0, 7, std::string(80, 'x'));
    pc.type("12\r");
    double v = -1.0;
    EXPECT_EQ(ask(v), prompt::taken);
    EXPECT_EQ(v, 12.0);
    EXPECT_EQ(text_at(10, 10, 26), kPrompt);
    EXPECT_EQ(text_at(10, kField, 17), "12 kg            ");  // 17 field cells blanked, unit at field + 2
    EXPECT_EQ(text_at(10, kField + 17, 1), "x");
    EXPECT_EQ(attr_at(10, kField), colours().menu_box);
    EXPECT_EQ(attr_at(10, kField + 3), colours().menu_text);
    EXPECT_TRUE(pc.video.cursor_visible);
}

// A prompt asked again on a screen that was not cleared (a solver that
// changes one value at a time) blanks the whole of its old echo, however
// long, and nothing past it.
TEST_F(PromptTest, APromptAskedAgainBlanksItsWholeOldEcho) {
    registers()[4] = -1.5e-200;
    struct Case {
        bool zero_default;  // the plain field with a default, else the register-recall prompt
        const char* first;  // typed at the first asking
        const char* again;  // at the second
        const char* shown;  // from the field on, after the second
    } cases[] = {
        {false, "1234567890123\r", "1\r", "1 degrees"},
        {false, "\r4\r", "2\r", "2 degrees"},  // the recalled echo starts a cell before the field
        {true, "-123456789012\r", "\r", "9.8 degrees"},
    };
    for (const Case& c : cases) {
        clear_screen();
        put_text(10, kField + 24, 7, "x");
        double v = 0.0;
        auto ask_degrees = [&] {
            const int a = colours().menu_text, f = colours().menu_box;
            if (c.zero_default)
                prompt_zero_default(10, 10, a, f, v, kPrompt, " degrees", {kField, 9.8, "9.8 degrees"}, true);
            else
                prompt_value(10, 10, a, f, v, kPrompt, " degrees");
        };
        pc.type(c.first);
        EXPECT_TRUE(run(ask_degrees).returned) << c.first;
        pc.type(c.again);
        EXPECT_TRUE(run(ask_degrees).returned) << c.first;
        EXPECT_EQ(text_at(10, kField - 1, 24), " " + std::string(c.shown) + std::string(23 - std::string_view(c.shown).size(), ' ')) << c.first;
        EXPECT_EQ(text_at(10, kField + 24, 1), "x") << c.first;
    }
}

TEST_F(PromptTest, EmptyEnterRecallsARegisterInTheResultForm) {
    registers()[3] = 0.0;
    registers()[5] = 1500.0;
    struct Case {
        const char* keys;
        double value;
        const char* shown;
    } cases[] = {
        {"\r3\r", 0.0, "0.000e+000 kg"},
        {"\r5\r", 1500.0, "1.500e+003 kg"},
        {"\r\r2.5\r", 2.5, "2.500 kg"},
        {"\r0\r-4\r", -4.0, "-4.000 kg"},
        {"\r\x1b\x1b", 0.0, "0.000e+000 kg"},  // Escape in the dialogue does not leave the prompt
    };
    for (const Case& c : cases) {
        clear_screen();
        pc.type(c.keys);
        double v = 99.0;
        EXPECT_EQ(ask(v), prompt::taken) << c.keys;
        EXPECT_EQ(v, c.value) << c.keys;
        EXPECT_EQ(text_at(10, kField, 14), (std::string(c.shown) + "              ").substr(0, 14)) << c.keys;
        EXPECT_EQ(attr_at(10, kField), colours().menu_box);
        EXPECT_EQ(text_at(23, 14, 65), std::string(65, ' ')) << c.keys;  // the dialogue is gone
    }
}

TEST_F(PromptTest, RecallDialogueOnTheMessagesLine) {
    pc.type("\r");
    double v = 0.0;
    ask(v);
    EXPECT_TRUE(last_.script_ended);
    EXPECT_EQ(text_at(23, 14, 35), "Enter Register number to retrieve :");
    EXPECT_EQ(attr_at(23, 14), colours().menu_box);
    EXPECT_EQ(pc.video.cursor_col, 50);

    clear_screen();
    pc.type("\r\r");
    ask(v);
    EXPECT_EQ(text_at(23, 14, 35), "Default to Entry - Enter number :  ");
    EXPECT_EQ(pc.video.cursor_row, 23);
    EXPECT_EQ(pc.video.cursor_col, 50);
}

TEST_F(PromptTest, EscapeClearsTheWorkAreaAndF1KeepsThePrompt) {
    for (int r = 4; r <= 22; ++r) put_text(r, 0, 7, std::string(80, '#'));
    pc.type("4\x1b");
    double v = 0.0;
    EXPECT_EQ(ask(v), prompt::escape);
    for (int r = 5; r <= 21; ++r) EXPECT_EQ(row(r), "#" + std::string(78, ' ') + "#") << r;
    EXPECT_EQ(row(4), std::string(80, '#'));
    EXPECT_EQ(row(22), std::string(80, '#'));

    clear_screen();
    pc.type("7");
    pc.extended(59);
    EXPECT_EQ(ask(v), prompt::f1);
    EXPECT_EQ(text_at(10, 10, 28), std::string(kPrompt) + " 7");
}

}  // namespace
