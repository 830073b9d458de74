#include <cmath>

#include "registers/panel.h"
#include "registers/register_dialogues.h"
#include "support/scripted_test.h"

namespace {

class RegisterDialogueTest : public ScriptedTest {
protected:
    RegisterDialogueTest() { section_title(1, "> TEST SECTION <"); }
};

TEST_F(RegisterDialogueTest, SaveToRegisterWithoutAMenu) {
    pc.type("5\r");
    EXPECT_TRUE(run([] { save_to_register(3.25); }).returned);
    EXPECT_EQ(registers()[5], 3.25);
    EXPECT_EQ(text_at(23, 14, 29), "Number stored in register #5.");
    EXPECT_EQ(attr_at(23, 14), colours().menu_box);
    EXPECT_EQ(text_at(2, 30, 15), "#5 = 3.250e+000");

    // Register 1 must stay 0, which shows that "10" is not cut down to its first digit.
    pc.type("10\r");
    EXPECT_TRUE(run([] { save_to_register(1.0); }).returned);
    EXPECT_EQ(text_at(23, 14, 33), "Number not stored - Save aborted.");
    EXPECT_EQ(registers()[1], 0.0);
}

// A result of -0 is stored as 0: the panel, the file and the calculator see
// no sign, and neither does anything the register is recalled into.
TEST_F(RegisterDialogueTest, ANegativeZeroIsStoredAsZero) {
    registers()[3] = 7.0;
    pc.type("3\r");
    EXPECT_TRUE(run([] { save_to_register(-0.0); }).returned);
    EXPECT_EQ(registers()[3], 0.0);
    EXPECT_FALSE(std::signbit(registers()[3]));
    EXPECT_EQ(text_at(1, 50, 15), "#3 = 0.000e+000");

    registers()[4] = -0.0;  // the calculator's own store, drawn as the panel draws it
    draw_register_panel(kLogoLine1, kLogoLine2, section_title(0));
    EXPECT_EQ(text_at(2, 10, 15), "#4 = 0.000e+000");
}

}  // namespace
