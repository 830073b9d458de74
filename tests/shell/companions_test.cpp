#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "platform/programs.h"
#include "registers/register_files.h"
#include "shell/companions.h"
#include "support/permissions.h"
#include "support/stand_in_programs.h"
#include "support/scripted_test.h"
#include "winkit/input.h"
#include "winkit/screen.h"

namespace {

namespace fs = std::filesystem;
using platform::StartResult;

class CompanionsTest : public ScriptedTest {
protected:
    fs::path here() const { return pc.working_directory(); }
    // Removes the contents but keeps the directory itself, because it is the working directory the
    // searches start from.
    void clear_directory() {
        for (const auto& entry : fs::directory_iterator(here())) fs::remove_all(entry.path());
    }
    // No value erases the variable, so that unset and empty can be tested as separate cases.
    void set_environment(const char* name, const std::optional<std::string>& value) {
        if (value) pc.environment_variables[name] = *value;
        else pc.environment_variables.erase(name);
    }
    // The file of the one start made, or nothing when there was none.
    std::optional<fs::path> started() const {
        // Two or more starts also give nothing, so a program started twice fails the comparison
        // with the expected path.
        if (pc.program_starts.size() != 1) return std::nullopt;
        return pc.program_starts.front().file;
    }
    // The registers the exchange tests start from; all survive "%e" unchanged.
    void fill_registers() {
        // Seven significant digits are enough for each of these: 12345.5 is 1.234550 times ten to
        // the fourth. Comparisons after a trip through the file can therefore expect the same
        // values.
        const double values[] = {1.5, -2.25, 0.0, 1e10, 3.125, 100.0, -0.5, 7.0, 12345.5};
        for (int k = 1; k <= 9; ++k) registers()[k] = values[k - 1];
    }
    // The companion changes the exchange file as it runs.
    void on_start_do(std::function<void()> child) {
        // The child is copied into the hook, which outlives this call. Whatever the child itself
        // refers to must still last until the run is over.
        pc.on_program_start = [child](const platform::ProgramStart&) {
            child();
            return StartResult::ran;
        };
    }
};

TEST_F(CompanionsTest, SearchOrderOwnNameThenEachPathDirectoryThenTheInstalledFolder) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        std::optional<std::string> path;  // "{d}" stands for the working directory
        const char* file;
        const char* found;  // under the working directory; nullptr: not found
    };
    const Case cases[] = {
        {"own name before PATH",
         [](const fs::path& d) {
             stand_in::write_program(d / "formlist.exe");
             stand_in::write_program(d / "bin1/formlist.exe");
         },
         "{d}/bin1", "formlist.exe", "formlist.exe"},
        {"PATH in order, past a directory, a non-executable file and empty entries",
         [](const fs::path& d) {
             fs::create_directories(d / "formlist.exe");
             stand_in::write_program(d / "bin1/formlist.exe", "", 0644);
             fs::create_directories(d / "bin2/formlist.exe");
             stand_in::write_program(d / "bin3/formlist.exe");
             stand_in::write_program(d / "bin4/formlist.exe");
         },
         "::{d}/nowhere:{d}/bin1::{d}/bin2:{d}/bin3:{d}/bin4:", "formlist.exe", "bin3/formlist.exe"},
        {"relative PATH entries start at the working directory",
         [](const fs::path& d) { stand_in::write_program(d / "tools/molekit.exe"); }, "tools", "molekit.exe",
         "tools/molekit.exe"},
        {"a name with a directory part is not looked for on PATH",
         [](const fs::path& d) { stand_in::write_program(d / "bin1/sub/drifter.exe"); }, "{d}/bin1",
         "sub/drifter.exe", nullptr},
        {"a name with a directory part is found under the working directory",
         [](const fs::path& d) { stand_in::write_program(d / "sub/drifter.exe"); }, "{d}/bin1", "sub/drifter.exe",
         "sub/drifter.exe"},
        {"nowhere on PATH", [](const fs::path& d) { fs::create_directories(d / "bin1"); }, "{d}/bin1",
         "formlist.exe", nullptr},
        {"the installed companions' folder after PATH",
         [](const fs::path& d) {
             fs::create_directories(d / "bin1");
             stand_in::write_program(d / "lib/solvarium/formlist.exe");
         },
         "{d}/bin1", "formlist.exe", "lib/solvarium/formlist.exe"},
        {"PATH before the installed companions' folder",
         [](const fs::path& d) {
             stand_in::write_program(d / "bin1/formlist.exe");
             stand_in::write_program(d / "lib/solvarium/formlist.exe");
         },
         "{d}/bin1", "formlist.exe", "bin1/formlist.exe"},
        {"beside the binary after the installed companions' folder",
         [](const fs::path& d) {
             stand_in::write_program(d / "build/formlist.exe");
             stand_in::write_program(d / "lib/solvarium/formlist.exe");
         },
         std::nullopt, "formlist.exe", "lib/solvarium/formlist.exe"},
        {"beside the binary when nowhere else",
         [](const fs::path& d) { stand_in::write_program(d / "build/molekit.exe"); }, "{d}/bin1", "molekit.exe",
         "build/molekit.exe"},
        {"PATH before the binary's folder",
         [](const fs::path& d) {
             stand_in::write_program(d / "bin1/molekit.exe");
             stand_in::write_program(d / "build/molekit.exe");
         },
         "{d}/bin1", "molekit.exe", "bin1/molekit.exe"},
        {"the installed companions' folder without a PATH",
         [](const fs::path& d) { stand_in::write_program(d / "lib/solvarium/curvex.exe"); }, std::nullopt,
         "curvex.exe", "lib/solvarium/curvex.exe"},
        {"a name with a directory part is not looked for in the installed folder",
         [](const fs::path& d) { stand_in::write_program(d / "lib/solvarium/sub/drifter.exe"); }, std::nullopt,
         "sub/drifter.exe", nullptr},
        {"not executable in the installed folder",
         [](const fs::path& d) { stand_in::write_program(d / "lib/solvarium/spinlab.exe", "", 0644); }, std::nullopt,
         "spinlab.exe", nullptr},
        {"PATH unset", [](const fs::path&) {}, std::nullopt, "formlist.exe", nullptr},
        {"PATH empty", [](const fs::path&) {}, "", "formlist.exe", nullptr},
        {"PATH of empty entries", [](const fs::path&) {}, ":::", "formlist.exe", nullptr},
        {"an empty name", [](const fs::path&) {}, "/bin", "", nullptr},
    };
    pc.installed_companions = here() / "lib/solvarium";
    pc.binary_directory = here() / "build";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear_directory();
        pc.program_starts.clear();
        c.make(here());
        std::optional<std::string> path = c.path;
        if (path) {
            for (std::size_t at; (at = path->find("{d}")) != std::string::npos;)
                path->replace(at, 3, here().string());
        }
        set_environment("PATH", path);
        EXPECT_EQ(platform::dos::run_program(c.file, "formlst.exe"),
                  c.found ? StartResult::ran : StartResult::not_found);
        if (c.found) {
            EXPECT_EQ(started(), here() / c.found);
            EXPECT_EQ(pc.program_starts.front().name, "formlst.exe");
        } else {
            EXPECT_TRUE(pc.program_starts.empty());
        }
    }
}

// A program someone else could have put or changed in the working folder or
// a PATH folder is passed over for the next place, as ssh passes over such
// files: it would run with the user's rights.
TEST_F(CompanionsTest, ACandidateOthersCouldHavePlantedIsPassedOver) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;  // the working folder's formlist.exe or its folder
        bool needs_superuser;
        bool taken;
    } cases[] = {
        {"the user's own", [](const fs::path&) {}, false, true},
        {"root's", [](const fs::path& f) { ASSERT_EQ(::chown(f.c_str(), 0, 0), 0); }, false, true},
        {"group-writable", [](const fs::path& f) { ::chmod(f.c_str(), 0775); }, false, false},
        {"writable by others", [](const fs::path& f) { ::chmod(f.c_str(), 0757); }, false, false},
        {"in a group-writable folder", [](const fs::path& f) { ::chmod(f.parent_path().c_str(), 0775); }, false, false},
        {"in a shared sticky folder", [](const fs::path& f) { ::chmod(f.parent_path().c_str(), 01777); }, false,
         false},
        {"another user's", [](const fs::path& f) { ASSERT_EQ(::chown(f.c_str(), 65534, 65534), 0); }, true, false},
        {"in another user's folder",
         [](const fs::path& f) { ASSERT_EQ(::chown(f.parent_path().c_str(), 65534, 65534), 0); }, true, false},
        {"a link to a program in a group-writable folder",
         [](const fs::path& f) {
             stand_in::write_program(f.parent_path() / "drop/real.exe");
             ::chmod((f.parent_path() / "drop").c_str(), 0775);
             fs::remove(f);
             fs::create_symlink("drop/real.exe", f);
         },
         false, false},
    };
    const fs::path work = here() / "work";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needs_superuser && ::geteuid() != 0) continue;
        clear_directory();
        pc.program_starts.clear();
        stand_in::write_program(work / "formlist.exe");
        stand_in::write_program(here() / "bin1/formlist.exe");
        fs::permissions(work, fs::perms::owner_all);
        c.spoil(work / "formlist.exe");
        // The working folder is the test's own; the candidates are looked at through PATH's relative entry.
        set_environment("PATH", "work:bin1");
        EXPECT_EQ(platform::dos::run_program("formlist.exe", "formlst.exe"), StartResult::ran);
        EXPECT_EQ(started(), here() / (c.taken ? "work/formlist.exe" : "bin1/formlist.exe"));
        ::chown(work.c_str(), ::geteuid(), ::getegid());
        fs::permissions(work, fs::perms::owner_all);
    }
    // The working folder itself is searched first under the same rule.
    clear_directory();
    pc.program_starts.clear();
    stand_in::write_program(here() / "formlist.exe", "", 0777);
    stand_in::write_program(here() / "bin1/formlist.exe");
    set_environment("PATH", "bin1");
    EXPECT_EQ(platform::dos::run_program("formlist.exe", "formlst.exe"), StartResult::ran);
    EXPECT_EQ(started(), here() / "bin1/formlist.exe");
}

TEST_F(CompanionsTest, MissingCompanionNamesItselfAndWaits) {
    const RunEnd end = run([] { run_companion(kFormlist, false); });
    // No key is queued, so the script running out shows that the screen waits instead of returning
    // at once.
    EXPECT_TRUE(end.script_ended);
    EXPECT_EQ(text_at(5, 26, 29), "Formlist.exe can't be found ?");
    EXPECT_EQ(attr_at(5, 26), 15);
    EXPECT_EQ(text_at(10, 25, 32), "It should be in the current path");
    EXPECT_EQ(attr_at(10, 25), colours().menu_box);
}

TEST_F(CompanionsTest, AfterTheMissingScreenTheMainFrameAndMouseComeBack) {
    // The mouse has to be installed before detect_mouse runs, or there would be none to find again
    // after the companion.
    pc.mouse.installed = true;
    detect_mouse();
    pc.mouse.set_horizontal_limits(0, 80);  // as a child might leave the driver
    // The click takes the place of a key and ends the wait on the missing-program screen.
    pc.click(12, 40);
    EXPECT_TRUE(run([] { run_companion(kMolekit, false); }).returned) << screen();
    EXPECT_FALSE(screen_contains("can't be found")) << screen();
    // The main frame has ">>" here where a topic screen has "->", so this text tells which of the
    // two was drawn.
    EXPECT_EQ(text_at(23, 2, 11), "MESSAGES >>");
    EXPECT_TRUE(mouse_present());
    // With the limits of 0 to 80 still in force the pointer could not get to 600.
    pc.mouse.move_to(600, 0);
    EXPECT_EQ(pc.mouse.status().x, 600) << "the driver was not reset";
}

TEST_F(CompanionsTest, CompanionThatCannotStartSaysWhyInItsBox) {
    // The file must exist, or the search would fail first and the missing-program screen would
    // appear in place of these messages.
    stand_in::write_program(here() / "curvex.exe");
    struct Case {
        StartResult result;
        int box_col;
        const char* message;
    } cases[] = {{StartResult::failed, 25, "DOS Error running CURNVEX"},
                 {StartResult::no_memory, 15, "Not enough memory to run CURVEX"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        pc.on_program_start = [&](const platform::ProgramStart&) { return c.result; };
        EXPECT_TRUE(run([] { run_companion(kCurvex, false); }).script_ended);
        // The text begins two cells right of the box's left edge and one row below its top: for
        // column 25, that is row 11, column 27.
        EXPECT_EQ(text_at(11, c.box_col + 2, text_width(c.message)), c.message);
        EXPECT_EQ(attr_at(11, c.box_col + 2), colours().error_message);
        EXPECT_EQ(text_at(10, c.box_col, 1), "╔");
        EXPECT_EQ(attr_at(10, c.box_col), colours().menu_text);
    }
}

TEST_F(CompanionsTest, CompanionStartsWithItsProgramNameAndTheMainFrameReturns) {
    // The program is placed only in a directory on PATH, so this start also goes through the
    // search and not just the working directory.
    pc.environment_variables["PATH"] = (here() / "bin").string();
    stand_in::write_program(here() / "bin/formlist.exe");
    EXPECT_TRUE(run([] { run_companion(kFormlist, false); }).returned) << screen();
    // Stops the test here if nothing was started, since the lines below index the first start.
    ASSERT_EQ(pc.program_starts.size(), 1u);
    EXPECT_EQ(pc.program_starts[0].file, here() / "bin/formlist.exe");
    EXPECT_EQ(pc.program_starts[0].name, "formlst.exe");
    EXPECT_EQ(text_at(23, 2, 11), "MESSAGES >>");
}

TEST_F(CompanionsTest, OhmwiseGetsTheRegistersAndHandsThemBack) {
    fill_registers();
    stand_in::write_program(here() / "ohmwise.exe");
    on_start_do([this] { stand_in::double_exchange_file(here()); });
    const RegisterBank before = registers();
    EXPECT_TRUE(run([] { run_companion(kOhmwise, true); }).returned) << screen();
    for (int k = 1; k <= 9; ++k) EXPECT_DOUBLE_EQ(registers()[k], 2 * before[k]) << k;
}

TEST_F(CompanionsTest, ExchangeFileWrittenEvenWhenOhmwiseIsMissing) {
    fill_registers();
    const RegisterBank before = registers();
    // Enter dismisses the missing-program screen. No child touches the file in this test, so its
    // text must still be that of the registers before the call.
    pc.key(13);
    EXPECT_TRUE(run([] { run_companion(kOhmwise, true); }).returned) << screen();
    EXPECT_EQ(stand_in::file_text(here() / "svpasreg.dat"), register_file_text(before));
    EXPECT_EQ(registers().value, before.value);
}

// The file holds seven digits; a file that comes back as it was written must
// not round the registers to them.
TEST_F(CompanionsTest, ExchangeFileLeftAsWrittenKeepsEveryDigitOfTheRegisters) {
    // The round without the program has to come first, because ohmwise.exe stays in the directory
    // once it has been written.
    for (const bool present : {false, true}) {
        const char* companion = present ? "leaves the file alone" : "missing";
        if (present) stand_in::write_program(here() / "ohmwise.exe");
        else pc.key(13);  // for the missing-program screen
        // One third would come back from the file as 0.3333333. The comparison below is exact, so
        // reading such a value into the registers would fail the test.
        for (int k = 1; k <= 9; ++k) registers()[k] = k / 3.0;
        const RegisterBank before = registers();
        EXPECT_TRUE(run([] { run_companion(kOhmwise, true); }).returned) << companion;
        EXPECT_EQ(registers().value, before.value) << companion;
    }
}

TEST_F(CompanionsTest, ExchangeFileSpoiltByTheCompanionLeavesTheRegisters) {
    const fs::path exchange = here() / "svpasreg.dat";
    // Each spoiler leaves no usable registers in a different way; opening an ofstream and writing
    // nothing cuts the file to zero length.
    const std::pair<const char*, std::function<void()>> spoilers[] = {
        {"removed", [&] { fs::remove(exchange); }},
        {"emptied", [&] { std::ofstream{exchange}; }},
        {"garbage", [&] { std::ofstream(exchange) << "garbage\n"; }},
    };
    stand_in::write_program(here() / "ohmwise.exe");
    for (const auto& [what, spoil] : spoilers) {
        // The registers are filled again each round so that damage from one spoiler cannot carry
        // over into the next comparison.
        fill_registers();
        const RegisterBank before = registers();
        on_start_do(spoil);
        EXPECT_TRUE(run([] { run_companion(kOhmwise, true); }).returned) << what;
        EXPECT_EQ(registers().value, before.value) << what;
    }
}

TEST_F(CompanionsTest, AnOlderExchangeFileIsNotReadWhenTheNewOneCouldNotBeWritten) {
    fill_registers();
    const RegisterBank before = registers();
    RegisterBank stale;
    // None of the starting registers is 9, so a stale value read by mistake would show in any of
    // them.
    stale.value.fill(9.0);
    std::ofstream(here() / "svpasreg.dat") << register_file_text(stale);
    // A file the user may not write is not replaced: the old one stays.
    fs::permissions(here() / "svpasreg.dat", fs::perms::owner_read);
    pc.key(13);
    {
        // The read-only mode has to count during the run, and a process running as root would
        // write the file regardless. The braces limit this object to the run itself.
        const test_support::PermissionsApply as_a_user;
        EXPECT_TRUE(run([] { run_companion(kOhmwise, true); }).returned) << screen();
    }
    EXPECT_EQ(stand_in::file_text(here() / "svpasreg.dat"), register_file_text(stale)) << "the old file stayed";
    EXPECT_EQ(registers().value, before.value);
}

TEST_F(CompanionsTest, ShellToDosGreetsInTheUsersShellAndRedrawsTheFrame) {
    stand_in::write_program(here() / "bin/fake-shell");
    pc.environment_variables["SHELL"] = (here() / "bin/fake-shell").string();
    // The terminal is handed over showing the two lines, in their colours.
    std::string shown;
    pc.on_program_start = [&](const platform::ProgramStart&) {
        // The greeting has to be read while the shell is being started, because the main frame
        // covers it once shell_to_dos returns.
        shown = text_at(0, 0, 38) + "|" + text_at(1, 0, 44);
        EXPECT_EQ(attr_at(0, 0), colours().menu_text);
        EXPECT_EQ(attr_at(1, 0), colours().menu_box);
        return StartResult::ran;
    };
    EXPECT_TRUE(run(shell_to_dos).returned) << screen();
    ASSERT_EQ(pc.program_starts.size(), 1u);
    EXPECT_EQ(pc.program_starts[0].file, here() / "bin/fake-shell");
    EXPECT_EQ(shown, "-- Type EXIT to return to Solvarium --|Return to same directory before EXITing DOS.");
    EXPECT_FALSE(screen_contains("Type EXIT"));
    EXPECT_EQ(text_at(23, 2, 11), "MESSAGES >>");
}

TEST_F(CompanionsTest, TheCommandInterpreterIsShellElseBinSh) {
    stand_in::write_program(here() / "bin/fake-shell");
    // This program exists only in the installed folder. Companions are looked for there, but the
    // last case expects the shell search not to be extended to it.
    stand_in::write_program(here() / "lib/solvarium/companion-shell");
    fs::create_directories(here() / "a-directory");
    pc.environment_variables["PATH"] = (here() / "bin").string();
    pc.installed_companions = here() / "lib/solvarium";
    struct Case {
        const char* what;
        std::optional<std::string> shell;
        std::optional<fs::path> started;
        const char* name;  // argv[0]: never a login shell's "-sh"
    } cases[] = {
        {"unset", std::nullopt, "/bin/sh", "sh"},
        {"empty", "", "/bin/sh", "sh"},
        {"a bare name, found on PATH", "fake-shell", here() / "bin/fake-shell", "fake-shell"},
        {"missing", (here() / "no-such-shell").string(), std::nullopt, ""},
        {"a directory", (here() / "a-directory").string(), std::nullopt, ""},
        {"only among the installed companions", "companion-shell", std::nullopt, ""},
    };
    // Only an unset or empty SHELL leads to /bin/sh. A SHELL that names something unusable gives
    // not_found with no start at all, and a bare name is looked up on PATH.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pc.program_starts.clear();
        set_environment("SHELL", c.shell);
        EXPECT_EQ(platform::dos::run_command_interpreter(), c.started ? StartResult::ran : StartResult::not_found);
        EXPECT_EQ(started(), c.started);
        // Without a start the list is empty, so there is no first element to compare.
        if (c.started) { EXPECT_EQ(pc.program_starts[0].name, c.name); }
    }
}

TEST_F(CompanionsTest, ShellThatCannotStartSaysNotEnoughMemory) {
    // A SHELL path that does not exist gives not_found, which shell_to_dos reports with the memory
    // message. The two greeting lines are already drawn by then and stay on screen while it waits
    // for a key.
    pc.environment_variables["SHELL"] = (here() / "no-such-shell").string();
    const RunEnd end = run(shell_to_dos);
    EXPECT_TRUE(end.script_ended);
    EXPECT_EQ(text_at(0, 0, 38), "-- Type EXIT to return to Solvarium --");
    EXPECT_EQ(attr_at(0, 0), colours().menu_text);
    EXPECT_EQ(text_at(1, 0, 44), "Return to same directory before EXITing DOS.");
    EXPECT_EQ(attr_at(1, 0), colours().menu_box);
    EXPECT_EQ(text_at(11, 22, 17), "Not enough Memory");
    EXPECT_EQ(attr_at(11, 22), colours().error_message);
}

}  // namespace
