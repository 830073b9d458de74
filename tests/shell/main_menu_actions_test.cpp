// What the main menu's items lead to, and that the main menu always comes
// back whole: the typical request through Physics - Level 1, the companion
// programs however they behave, and the program information.
#include <filesystem>
#include <string>
#include <vector>

#include "registers/register_files.h"
#include "shell/main_menu_fixture.h"
#include "shell/stand_in_programs.h"
#include "winkit/screen.h"

namespace {

namespace fs = std::filesystem;

class MainMenuActions : public MainMenuTest {
protected:
    // A mouse for every run of a test: reset_program leaves the machine as it is.
    MainMenuActions() { pc.mouse.installed = true; }

    fs::path bin() const { return pc.working_directory() / "bin"; }
    std::string ran() const { return stand_in::file_text(pc.working_directory() / "ran"); }

    // The main screen as the loop draws it: frame, status panel and menu.
    void expect_whole_main_menu(int item) const {
        EXPECT_EQ(text_at(1, 11, 18), "≡ Solvarium V5.0 ≡") << screen();
        EXPECT_EQ(text_at(23, 2, 11), "MESSAGES >>");
        EXPECT_EQ(text_at(3, 6, 4), "DATE");
        EXPECT_EQ(text_at(18, 46, 19), " Current Directory ");
        EXPECT_EQ(text_at(7, 27, 26), "► SOLVa ∙MAIN MENU∙ RIUm ◄");
        EXPECT_EQ(text_at(14, 28, 12), "Exit Program");
        EXPECT_EQ(highlighted(), item);
        EXPECT_TRUE(mouse_present());
        EXPECT_TRUE(pc.mouse.pointer_visible());
    }
};

// The Overview's request, one step further each time: every text, value and
// unit the user meets on the way from the main menu and back.
TEST_F(MainMenuActions, TypicalRequestFromTheMainMenuAndBack) {
    struct Step {
        const char* what;
        std::function<void()> keys;
        std::vector<std::pair<std::pair<int, int>, std::string_view>> shown;  // (row, col), text
    };
    const std::vector<Step> steps = {
        {"Physics - Level 1", [this] { choose(1); },
         {{{4, 29}, "> PHYSICS - LEVEL 1 <"}, {{8, 28}, "*Newtons Second Law"}}},
        {"*Newtons Second Law", [this] { pc.key(key::enter); },
         {{{5, 10}, "Newtons Second Law -> F = ma"}, {{5, 52}, "►Variable to Solve◄"}, {{6, 51}, "Force"}}},
        {"Force", [this] { pc.key(key::enter); },
         {{{7, 51}, "SOLVE FOR FORCE"}, {{10, 10}, "Enter Mass    (Kilograms):"}}},
        {"mass 2", [this] { pc.type("2\r"); },
         {{{10, 10}, "Enter Mass    (Kilograms): 2 kg"}, {{11, 10}, "Enter acceleration (9.8) :"}}},
        {"the default acceleration", [this] { pc.key(key::enter); },
         {{{11, 10}, "Enter acceleration (9.8) : -9.8 m/s²"},
          {{14, 10}, "Force        : -19.600 Newtons"},
          {{20, 12}, "      eXit       Save to register    New values   "}}},
        {"Save to register 1", [this] { pc.type("s1\r"); },
         {{{1, 10}, "#1 = -1.960e+001"}, {{23, 14}, "Number stored in register #1"}}},
        {"eXit", [this] { pc.type("x"); },
         {{{4, 29}, "> PHYSICS - LEVEL 1 <"}, {{16, 28}, " Return to main menu"}, {{1, 10}, "#1 = -1.960e+001"}}},
        {"Return to main menu",
         [this] {
             for (int i = 1; i < 9; ++i) pc.extended(key::down);
             pc.key(key::enter);
         },
         {{{8, 4}, "Physics - Level 1"}}},
    };
    for (std::size_t last = 0; last < steps.size(); ++last) {
        SCOPED_TRACE(steps[last].what);
        reset_program();
        ASSERT_TRUE(start([&] {
                        for (std::size_t i = 0; i <= last; ++i) steps[i].keys();
                    }).script_ended);
        for (const auto& [at, text] : steps[last].shown)
            EXPECT_EQ(text_at(at.first, at.second, text_width(text)), text) << screen();
    }
    EXPECT_DOUBLE_EQ(registers()[1], -19.6);
    expect_whole_main_menu(1);
}

// Each companion item starts its own file, found along PATH.
TEST_F(MainMenuActions, CompanionItemsStartTheirFiles) {
    const stand_in::EnvVar path("PATH", bin().string());
    struct Case {
        int item;
        const char* file;
    } cases[] = {{5, "formlist.exe"}, {7, "ohmwise.exe"}, {12, "curvex.exe"},
                 {14, "molekit.exe"}, {15, "spinlab.exe"}, {18, "drifter.exe"}};
    for (const Case& c : cases) stand_in::write_tagged_program(bin() / c.file, c.file);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        reset_program();
        fs::remove(pc.working_directory() / "ran");
        ASSERT_TRUE(start([&] { choose(c.item); }).script_ended);
        EXPECT_EQ(ran(), std::string(c.file) + "\n");
        expect_whole_main_menu(c.item);
    }
}

// However a companion ends, or fails to start, the main menu comes back
// whole, on the item chosen, with the mouse working.
TEST_F(MainMenuActions, MisbehavingCompanionsLeaveAWholeMainMenu) {
    const stand_in::EnvVar path("PATH", bin().string());
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;  // given the PATH directory
        bool reported_missing;
        const char* ran;
    };
    const Case cases[] = {
        {"missing", [](const fs::path&) {}, true, ""},
        {"a directory",
         [](const fs::path& d) {
             fs::create_directories(d / "formlist.exe");
             fs::create_directories(d.parent_path() / "formlist.exe");
         },
         true, ""},
        {"not executable", [](const fs::path& d) { stand_in::write_program(d / "formlist.exe", "echo ran >> ran", 0644); },
         true, ""},
        {"crashes", [](const fs::path& d) { stand_in::write_program(d / "formlist.exe", "echo ran >> ran; kill -SEGV $$"); },
         false, "ran\n"},
        {"stops itself", [](const fs::path& d) {
             stand_in::write_program(d / "formlist.exe", "kill -STOP $$; echo resumed >> ran");
         },
         false, "resumed\n"},
        {"fails", [](const fs::path& d) { stand_in::write_program(d / "formlist.exe", "echo ran >> ran; exit 3"); },
         false, "ran\n"},
        {"closes its standard streams",
         [](const fs::path& d) { stand_in::write_program(d / "formlist.exe", "exec 0<&- 1>&- 2>&-; echo ran >> ran"); },
         false, "ran\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& entry : fs::directory_iterator(pc.working_directory())) fs::remove_all(entry.path());
        fs::create_directories(bin());
        c.make(bin());
        reset_program();
        ASSERT_TRUE(start([&] {
                        choose(5);
                        if (c.reported_missing) pc.key('x');
                    }).script_ended);
        EXPECT_FALSE(screen_contains("can't be found"));
        EXPECT_EQ(ran(), c.ran);
        expect_whole_main_menu(5);
    }
}

// Only Ohmwise gets the registers: the stand-in doubles every number in the
// exchange file, and only item 7 reads them back.
TEST_F(MainMenuActions, OnlyOhmwiseExchangesTheRegisters) {
    const stand_in::EnvVar path("PATH", bin().string() + ":/usr/bin:/bin");
    stand_in::write_program(bin() / "ohmwise.exe", stand_in::kRegisterDoubler);
    stand_in::write_program(bin() / "formlist.exe", stand_in::kRegisterDoubler);
    for (int item : {5, 7}) {
        SCOPED_TRACE(item);
        reset_program();
        fs::remove(pc.working_directory() / "svpasreg.dat");
        for (int k = 1; k <= 9; ++k) registers()[k] = 0.5 * k - 2.0;
        const RegisterBank before = registers();
        ASSERT_TRUE(start([&] { choose(item); }).script_ended);
        for (int k = 1; k <= 9; ++k) EXPECT_DOUBLE_EQ(registers()[k], (item == 7 ? 2 : 1) * before[k]) << k;
        expect_whole_main_menu(item);
    }
}

// What reading the exchange file back has to say stands on the main screen
// drawn after the companion, where the user can read it.
TEST_F(MainMenuActions, TheExchangeFilesNoticesStandOnTheMainScreenAfterOhmwise) {
    const stand_in::EnvVar path("PATH", bin().string() + ":/usr/bin:/bin");
    struct Case {
        const char* companion;
        const char* notice;
    } cases[] = {
        {"echo 1 2 > svpasreg.dat", "Only 2 of 9 registers found in SVPASREG.DAT - others unchanged."},
        {"rm svpasreg.dat", "Error opening SVPASREG.DAT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.companion);
        reset_program();
        stand_in::write_program(bin() / "ohmwise.exe", c.companion);
        ASSERT_TRUE(start([&] { choose(7); }).script_ended);
        expect_whole_main_menu(7);
        EXPECT_EQ(text_at(23, 14, 65), padded(c.notice, 65));
        EXPECT_EQ(attr_at(23, 14), colours().error_message);
        EXPECT_EQ(registers()[1], 1.0 * (c.notice[0] == 'O'));
    }
}

TEST_F(MainMenuActions, ProgramInformationOverTheMainMenuThenTheMenuAsItWas) {
    auto to_item_19 = [&] {
        for (int i = 0; i < 6; ++i) pc.extended(key::down);
    };
    ASSERT_TRUE(start(to_item_19).script_ended);
    const auto menu = cells();

    reset_program();
    ASSERT_TRUE(start([&] {
                    to_item_19();
                    pc.key(key::enter);
                }).script_ended);
    EXPECT_EQ(text_at(0, 1, 1), "╔");
    EXPECT_EQ(text_at(23, 79, 1), "╝");
    EXPECT_EQ(text_at(0, 27, 27), "►Information on SOLVARIUM ◄");
    EXPECT_EQ(text_at(8, 0, 1), "█") << "the frame's side bar stays beside the box";

    reset_program();
    ASSERT_TRUE(start([&] {
                    to_item_19();
                    pc.key(key::enter);
                    pc.key('x');
                }).script_ended);
    EXPECT_TRUE(cells() == menu) << screen();
    EXPECT_EQ(highlighted(), 19);
}

}  // namespace
