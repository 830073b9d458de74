// What the main menu's items lead to, and that the main menu always comes
// back whole: the typical request through Physics - Level 1, the companion
// programs however their start goes, and the program information.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "registers/register_files.h"
#include "shell/main_menu_fixture.h"
#include "support/main_menu_items.h"
#include "support/stand_in_programs.h"
#include "topics/topic_list.h"
#include "winkit/screen.h"

namespace {

namespace fs = std::filesystem;
using platform::StartResult;

class MainMenuActions : public MainMenuTest {
protected:
    // A mouse for every run of a test: reset_program leaves the machine as it is.
    MainMenuActions() { pc.mouse.installed = true; }

    fs::path bin() const { return pc.working_directory() / "bin"; }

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
         {{{4, 29}, "> PHYSICS - LEVEL 1 <"}, {{8, 28}, "*Newtons Second Law"}, {{1, 10}, "#1 = -1.960e+001"}}},
        {"Return to main menu", [this] { choose_item("Return to main menu"); }, {{{8, 4}, "Physics - Level 1"}}},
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

// Math Functions (item 8): its menu, the quadratic solver, and back.
TEST_F(MainMenuActions, MathFunctionsAndBack) {
    ASSERT_TRUE(start([&] { choose(8); }).script_ended);
    EXPECT_EQ(text_at(7, 8, 25), "Rectangular to Polar (2D)") << screen();
    EXPECT_FALSE(screen_contains("MAIN MENU"));

    reset_program();
    ASSERT_TRUE(start([&] {
                    choose(8);
                    pc.extended(key::down);
                    pc.extended(key::down);
                    pc.key(key::enter);  // Solve Quadratic
                    pc.type("1\r-3\r2\r");
                }).script_ended);
    EXPECT_EQ(text_at(15, 20, 21), "Solution 1     :2.000") << screen();

    reset_program();
    ASSERT_TRUE(start([&] {
                    choose(8);
                    pc.key(key::escape);
                }).script_ended);
    expect_whole_main_menu(8);
}

// Chemistry and Optics open their topic menus; leaving one comes back to a
// whole main menu on the item chosen.
TEST_F(MainMenuActions, ChemistryAndOpticsOpenTheirTopicMenus) {
    struct Case {
        int item;
        std::string_view section, first_item;
        int first_row, first_col;
    } cases[] = {{3, "> CHEMISTRY <", "*Ideal Gas Law", 9, 15}, {9, "> OPTICS <", "Total Internal Reflection", 8, 26}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        reset_program();
        ASSERT_TRUE(start([&] { choose(c.item); }).script_ended);
        EXPECT_NE(row(4).find(c.section), std::string::npos) << screen();
        EXPECT_EQ(text_at(c.first_row, c.first_col, text_width(c.first_item)), c.first_item);

        reset_program();
        ASSERT_TRUE(start([&] {
                        choose(c.item);
                        pc.key(key::escape);
                    }).script_ended);
        expect_whole_main_menu(c.item);
    }
}

// Every topic of the program's list that names a main-menu item opens from
// that item, and leaving it comes back to a whole main menu on that item.
TEST_F(MainMenuActions, EachListedTopicOpensFromItsItem) {
    for (const ProgramTopic& topic : program_topic_list()) {
        if (topic.main_menu_item.empty()) continue;
        SCOPED_TRACE(topic.main_menu_item);
        reset_program();
        ASSERT_TRUE(start([&] { choose_item(topic.main_menu_item); }).script_ended);
        EXPECT_NE(row(4).find(topic.menu->section_title), std::string::npos) << screen();

        reset_program();
        ASSERT_TRUE(start([&] {
                        choose_item(topic.main_menu_item);
                        pc.key(key::escape);
                    }).script_ended);
        const auto item = std::find(kMainMenuItems.begin(), kMainMenuItems.end(), topic.main_menu_item);
        ASSERT_NE(item, kMainMenuItems.end());
        expect_whole_main_menu(static_cast<int>(item - kMainMenuItems.begin()) + 1);
    }
}

// Each companion item starts its own file, found along PATH, with its program name.
TEST_F(MainMenuActions, CompanionItemsStartTheirFiles) {
    pc.environment_variables["PATH"] = bin().string();
    struct Case {
        int item;
        const char* file;
        const char* name;
    } cases[] = {{5, "formlist.exe", "formlst.exe"}, {7, "ohmwise.exe", "ohmwise.exe"},
                 {12, "curvex.exe", "curvex.exe"},   {14, "molekit.exe", "molekit.exe"},
                 {15, "spinlab.exe", "spinlab.exe"}, {18, "drifter.exe", "drifter.exe"}};
    for (const Case& c : cases) stand_in::write_program(bin() / c.file);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        reset_program();
        pc.program_starts.clear();
        ASSERT_TRUE(start([&] { choose(c.item); }).script_ended);
        ASSERT_EQ(pc.program_starts.size(), 1u);
        EXPECT_EQ(pc.program_starts[0].file, bin() / c.file);
        EXPECT_EQ(pc.program_starts[0].name, c.name);
        expect_whole_main_menu(c.item);
    }
}

// However a companion fails to start, the main menu comes back whole, on
// the item chosen, with the mouse working.
TEST_F(MainMenuActions, CompanionsThatCannotStartLeaveAWholeMainMenu) {
    pc.environment_variables["PATH"] = bin().string();
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;  // given the PATH directory
        StartResult result;                         // of a start, when one is made
        bool started;
    };
    const auto program = [](const fs::path& d) { stand_in::write_program(d / "formlist.exe"); };
    const Case cases[] = {
        {"missing", [](const fs::path&) {}, StartResult::ran, false},
        {"a directory",
         [](const fs::path& d) {
             fs::create_directories(d / "formlist.exe");
             fs::create_directories(d.parent_path() / "formlist.exe");
         },
         StartResult::ran, false},
        {"not executable", [](const fs::path& d) { stand_in::write_program(d / "formlist.exe", "", 0644); },
         StartResult::ran, false},
        {"no memory for it", program, StartResult::no_memory, true},
        {"it cannot run", program, StartResult::failed, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& entry : fs::directory_iterator(pc.working_directory())) fs::remove_all(entry.path());
        fs::create_directories(bin());
        c.make(bin());
        pc.program_starts.clear();
        pc.on_program_start = [&](const platform::ProgramStart&) { return c.result; };
        reset_program();
        ASSERT_TRUE(start([&] {
                        choose(5);
                        pc.key('x');  // the missing-program screen or the message box waits
                    }).script_ended);
        EXPECT_FALSE(screen_contains("can't be found"));
        EXPECT_FALSE(screen_contains("FORMLIST"));
        EXPECT_EQ(pc.program_starts.size(), c.started ? 1u : 0u);
        expect_whole_main_menu(5);
    }
}

// Only Ohmwise gets the registers: the stand-in doubles every number in the
// exchange file, and only item 7 reads them back.
TEST_F(MainMenuActions, OnlyOhmwiseExchangesTheRegisters) {
    pc.environment_variables["PATH"] = bin().string();
    stand_in::write_program(bin() / "ohmwise.exe");
    stand_in::write_program(bin() / "formlist.exe");
    pc.on_program_start = [this](const platform::ProgramStart&) {
        stand_in::double_exchange_file(pc.working_directory());
        return StartResult::ran;
    };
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
    pc.environment_variables["PATH"] = bin().string();
    stand_in::write_program(bin() / "ohmwise.exe");
    const fs::path exchange = pc.working_directory() / "svpasreg.dat";
    struct Case {
        const char* companion;
        std::function<void()> does;
        const char* notice;
    } cases[] = {
        {"leaves two numbers", [&] { std::ofstream(exchange) << "1 2\n"; },
         "Only 2 of 9 registers found in SVPASREG.DAT - others unchanged."},
        {"removes the file", [&] { fs::remove(exchange); }, "Error opening SVPASREG.DAT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.companion);
        reset_program();
        pc.on_program_start = [&](const platform::ProgramStart&) {
            c.does();
            return platform::StartResult::ran;
        };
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
