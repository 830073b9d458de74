// The register panel on rows 0 to 4 of every topic screen.
#include <string>

#include "registers/panel.h"
#include "support/scripted_test.h"
#include "winkit/screen.h"

namespace {

class RegisterPanelTest : public ScriptedTest {
protected:
    // The default title is 21 cells wide, so tests that care only about the box or the registers
    // need not name one.
    void draw(std::string_view title = "> PHYSICS - LEVEL 1 <") { draw_register_panel(kLogoLine1, kLogoLine2, title); }
};

TEST_F(RegisterPanelTest, BoxJoinsLogosAndCaption) {
    draw();
    const int box = colours().menu_text, caption = colours().section_title;
    struct Cell {
        int row, col;
        const char* text;
        int attr;
    } cells[] = {
        {0, 0, "╓─", box},          {0, 79, "╖", box},          {1, 0, "║", box},
        {3, 79, "║", box},          {4, 0, "╟─", box},          {4, 79, "╢", box},
        {0, 9, "┤ SOLVA   ├", caption}, {0, 56, "┤ RIUM    ├", caption},
        {0, 33, "╢ REGISTERS ╟", caption},
    };
    for (const Cell& c : cells) {
        // Widths are counted in cells because a box character takes several bytes in UTF-8; with
        // the byte count, text_at would read past the end of the sample.
        const std::string text(c.text);
        EXPECT_EQ(text_at(c.row, c.col, text_width(text)), text) << c.row << "," << c.col;
        EXPECT_EQ(attr_at(c.row, c.col), c.attr) << c.row << "," << c.col;
    }
}

TEST_F(RegisterPanelTest, NineRegistersInThreeRowsOfThree) {
    registers()[1] = -2.5;
    registers()[4] = 1500.0;
    registers()[9] = 1e-300;
    draw();
    // Register k belongs on row 1 + (k - 1) / 3 and column 10 + 20 * ((k - 1) % 3): k = 6 gives
    // row 2, column 50. The table leaves out 5 and 8.
    struct Field {
        int k, row, col;
        const char* text;
    } fields[] = {
        {1, 1, 10, "#1 = -2.500e+000"}, {2, 1, 30, "#2 = 0.000e+000"}, {3, 1, 50, "#3 = 0.000e+000"},
        {4, 2, 10, "#4 = 1.500e+003"},  {6, 2, 50, "#6 = 0.000e+000"}, {7, 3, 10, "#7 = 0.000e+000"},
        {9, 3, 50, "#9 = 1.000e-300"},
    };
    for (const Field& f : fields) {
        EXPECT_EQ(text_at(f.row, f.col, text_width(f.text)), f.text) << f.k;
        EXPECT_EQ(attr_at(f.row, f.col), colours().menu_box) << f.k;
    }
}

// The panel is drawn again over itself after every save.
TEST_F(RegisterPanelTest, AShorterValueLeavesNothingOfTheLongerOne) {
    // The minus sign makes both first values one cell longer than their replacements: "#1 =
    // -1.960e+001" takes 16 cells, "#1 = 4.000e+000" takes 15. Unless the field is blanked to its
    // full 20 cells, the old last digit stays behind in the sixteenth.
    registers()[1] = -19.6;
    registers()[6] = -1e-300;
    draw();
    registers()[1] = 4.0;
    registers()[6] = 0.5;
    draw();
    EXPECT_EQ(text_at(1, 10, 20), padded("#1 = 4.000e+000", 20));
    EXPECT_EQ(text_at(2, 50, 20), padded("#6 = 5.000e-001", 20));
}

TEST_F(RegisterPanelTest, SectionTitleCentredOnRowFour) {
    struct Case {
        const char* title;
        int col;  // 39 - L / 2
    } cases[] = {{"> PHYSICS - LEVEL 1 <", 29}, {"> OPTICS <", 34}, {"≡≡", 38}};
    // The titles get shorter and each is drawn over the one before. Column 33, checked beside ">
    // OPTICS <", lay inside the first title (columns 29 to 49), so finding the line there shows
    // that the old title is gone.
    for (const Case& c : cases) {
        draw(c.title);
        EXPECT_EQ(text_at(4, c.col, text_width(c.title)), c.title);
        EXPECT_EQ(text_at(4, c.col - 1, 1), "─") << c.title;
        EXPECT_EQ(attr_at(4, c.col), colours().section_title);
    }
}

TEST_F(RegisterPanelTest, SectionTitleIsKeptAsACopyOfAtMost41Cells) {
    std::string title = "> CHEMISTRY <";
    // A first argument of 1 stores the title and returns it; 0 returns the stored one and ignores
    // any text passed along.
    EXPECT_EQ(section_title(1, title), "> CHEMISTRY <");
    title = "changed";
    EXPECT_EQ(section_title(0), "> CHEMISTRY <");
    EXPECT_EQ(section_title(0, "ignored"), "> CHEMISTRY <");
    EXPECT_EQ(section_title(1, std::string(50, 'x')), std::string(41, 'x'));
    // The limit counts cells: 40 + 2 makes 42, so one whole ≡ is dropped and the other keeps all
    // its bytes.
    EXPECT_EQ(section_title(1, std::string(40, 'x') + "≡≡"), std::string(40, 'x') + "≡");
}

TEST_F(RegisterPanelTest, TopicScreenLeavesRoomForThePanel) {
    // Filling the screen with # first means that the blanks found below can only come from
    // clearing.
    for (int r = 0; r < 25; ++r) put_text(r, 0, 7, std::string(80, '#'));
    prepare_topic_screen();
    for (int r = 0; r <= 3; ++r) EXPECT_EQ(text_at(r, 0, 79), std::string(79, ' ')) << r;
    EXPECT_EQ(text_at(10, 1, 78), std::string(78, ' '));
    EXPECT_EQ(text_at(23, 2, 11), "MESSAGES ->");
    draw();
    EXPECT_EQ(text_at(4, 0, 1), "╟");
}

}  // namespace
