#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>

#include "platform/files.h"
#include "support/ended_process.h"
#include "support/permissions.h"
#include "support/scripted_test.h"
#include "winkit/config.h"
#include "winkit/screen.h"

namespace {

using test_support::LockedDirectory;

class ConfigTest : public ScriptedTest {
protected:
    std::filesystem::path config() const { return pc.file("zelpro.cfg"); }
    // The temporary stream is destroyed at the end of this statement, which closes the file before
    // read_config opens it; binary mode keeps each newline a single byte.
    void write(std::string_view bytes) const { std::ofstream(config(), std::ios::binary) << bytes; }
    std::string bytes() const { return platform::read_file(config()).value_or("<no file>"); }

    int read() {
        int flag = -99;
        const RunEnd end = run([&] { flag = read_config(); });
        EXPECT_TRUE(end.returned) << screen();
        return flag;
    }
};

TEST_F(ConfigTest, MissingFileIsCreatedWithTheDisplaysDefaults) {
    EXPECT_EQ(read(), 1);
    EXPECT_EQ(bytes(), "1 14 48 3 12 132 10 \n");
    EXPECT_EQ(colours().menu_text, 14);
    EXPECT_EQ(colours().menu_box, 3);

    // Without this removal the second read would find the seven numbers just written and return
    // their flag 1 instead of choosing the defaults for a display without colour.
    std::filesystem::remove(config());
    pc.has_colour = false;
    EXPECT_EQ(read(), 0);
    EXPECT_EQ(bytes(), "0 7 112 7 15 143 7 \n");
    EXPECT_EQ(colours().selected_text, 112);
    EXPECT_EQ(colours().alert, 143);
}

TEST_F(ConfigTest, DamagedFilesAreRewrittenWithDefaults) {
    // Each text fails to give seven numbers in a row: six alone are one short, and the lone minus
    // in "1 2 3 - 4 5 6 7" breaks the row although seven numbers are present.
    const char* damaged[] = {
        "",
        "1 14 48",
        "1 14 48\n",
        "abc def",
        "1 2 3 4 5 6",
        "1 2 3 4 5 6 x",
        "1 2 3 - 4 5 6 7",
        "\x01\xff\xfe binary",
    };
    for (const char* text : damaged) {
        write(text);
        // Reset to ones so that the 10 checked below must come from this pass, not from the
        // previous one.
        colours() = {1, 1, 1, 1, 1, 1};
        EXPECT_EQ(read(), 1) << '"' << text << '"';
        EXPECT_EQ(bytes(), "1 14 48 3 12 132 10 \n") << '"' << text << '"';
        EXPECT_EQ(colours().section_title, 10) << '"' << text << '"';
    }
}

TEST_F(ConfigTest, AFileTooLongToBeOursIsDamaged) {
    std::string text = "1 2 3 4 5 6 7 ";
    text.append(platform::kReadBound, ' ');
    write(text);
    EXPECT_EQ(read(), 1);
    EXPECT_EQ(colours().menu_text, 14);
    EXPECT_EQ(bytes(), "1 14 48 3 12 132 10 \n");

    // Up to the bound it is read as it stands.
    write("1 2 3 4 5 6 7" + std::string(platform::kReadBound - 13, ' '));
    // 13 characters and kReadBound - 13 blanks make exactly kReadBound. The flag 1 would also fit
    // the defaults; menu_text 2 instead of 14 shows that the file was used.
    EXPECT_EQ(read(), 1);
    EXPECT_EQ(colours().menu_text, 2);
}

// The user's colours are in the file: a file that cannot be read is never
// replaced by the defaults, which serve this run only, and the user is told.
TEST_F(ConfigTest, AnUnreadableFileIsLeftAloneAndTheDefaultsServeThisRun) {
    write("1 2 3 4 5 6 7 \n");
    std::filesystem::permissions(config(), std::filesystem::perms::none);
    colours() = {1, 1, 1, 1, 1, 1};
    int flag = -99;
    {
        const test_support::PermissionsApply as_a_user;
        flag = read();
    }
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(colours().menu_text, 14);
    EXPECT_EQ(std::filesystem::status(config()).permissions(), std::filesystem::perms::none);
    EXPECT_EQ(bytes(), "1 2 3 4 5 6 7 \n");
    EXPECT_EQ(program().held_notice, "Zelpro.cfg cannot be read - default colors in use.");
    EXPECT_EQ(program().held_notice_attr, 12);
}

TEST_F(ConfigTest, FirstValueMinusOneAsksForTheDefaults) {
    write("-1 1 2 3 4 5 6 \n");
    // The defaults are picked for the display present at this read, and the six usable colours
    // after -1 are given up for them.
    pc.has_colour = false;
    EXPECT_EQ(read(), 0);
    EXPECT_EQ(bytes(), "0 7 112 7 15 143 7 \n");
}

TEST_F(ConfigTest, SevenNumbersAreUsedAsTheyStandAndTheFileIsLeftAlone) {
    // In the last case 4294967310 is 2^32 + 14 and gives 14, 32768 gives -32768, -65533 + 65536
    // gives 3, and the row of nines, whose low 16 bits are all ones, gives -1.
    struct Case {
        const char* text;
        int flag;
        ColourScheme scheme;
    } cases[] = {
        {"1 14 48 3 12 132 10 \n", 1, {14, 48, 3, 12, 132, 10}},
        {"0\t270\n\n -5   +7 32767 -32768 1", 0, {270, -5, 7, 32767, -32768, 1}},  // no newline at the end
        {"5 1 2 3 4 5 6 trailing words", 5, {1, 2, 3, 4, 5, 6}},
        // Numbers beyond 16 bits wrap as the PC's int did; the low byte stays.
        {"1 4294967310 32768 99999999999999999999999 -65533 12 10", 1, {14, -32768, -1, 3, 12, 10}},
    };
    for (const auto& c : cases) {
        write(c.text);
        EXPECT_EQ(read(), c.flag) << c.text;
        EXPECT_EQ(bytes(), c.text);
        const ColourScheme& s = colours();
        EXPECT_EQ((std::array{s.menu_text, s.selected_text, s.menu_box, s.error_message, s.alert, s.section_title}),
                  (std::array{c.scheme.menu_text, c.scheme.selected_text, c.scheme.menu_box, c.scheme.error_message,
                              c.scheme.alert, c.scheme.section_title}))
            << c.text;
    }
}

TEST_F(ConfigTest, AnyIntegerDrawsWithItsLowByte) {
    // 270 is 256 + 14, -208 + 256 is 48 and 4294967299 is 2^32 + 3, hence the attributes 14, 48
    // and 3.
    write("1 270 -208 4294967299 12 132 10\n");
    read();
    put_text(0, 0, colours().menu_text, "A");
    put_text(0, 1, colours().selected_text, "B");
    put_text(0, 2, colours().menu_box, "C");
    EXPECT_EQ(attr_at(0, 0), 14);
    EXPECT_EQ(attr_at(0, 1), 48);
    EXPECT_EQ(attr_at(0, 2), 3);
}

// What stands in the file's place is the user's, even when it is no file:
// it is never read from, waited on or replaced, and the defaults serve this run.
TEST_F(ConfigTest, AnythingButARegularFileIsLeftAloneAndTheDefaultsServeThisRun) {
    namespace fs = std::filesystem;
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"a directory", [](const fs::path& at) { fs::create_directory(at); }},
        {"a pipe", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
        {"a link to /dev/null", [](const fs::path& at) { fs::create_symlink("/dev/null", at); }},
        {"a link to /dev/zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(config());
        make(config());
        colours() = {1, 1, 1, 1, 1, 1};
        program().held_notice.clear();
        EXPECT_EQ(read(), 1);
        EXPECT_EQ(colours().menu_text, 14);
        EXPECT_EQ(program().held_notice, "Zelpro.cfg cannot be read - default colors in use.");
        const fs::file_status left = fs::symlink_status(config());
        EXPECT_TRUE(fs::is_directory(left) || fs::is_fifo(left) || fs::is_symlink(left));
        EXPECT_EQ(std::distance(fs::directory_iterator(pc.working_directory()), {}), 1)
            << "no temporary file is left behind";
    }
}

// Each start clears away what a Change Colors killed while writing left.
TEST_F(ConfigTest, TheStartRemovesTemporariesOfKilledWrites) {
    const pid_t gone = test_support::ended_process();
    write("1 2 3 4 5 6 7 \n");
    const std::filesystem::path stale = pc.file("zelpro.cfg.tmp-" + std::to_string(gone) + "-a1B2c3");
    std::ofstream(stale) << "1 2 3";
    EXPECT_EQ(read(), 1);
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_EQ(bytes(), "1 2 3 4 5 6 7 \n") << "the file itself is only read";
}

TEST_F(ConfigTest, AWorkingDirectoryThatIsAFileEndsTheProgramWithExitCodeOne) {
    // A regular file where the directory should be: no user can read or create
    // zelpro.cfg beneath it.
    const std::filesystem::path dir = pc.working_directory();
    std::filesystem::remove_all(dir);
    std::ofstream(dir) << "not a directory";
    const RunEnd end = run([] { read_config(); });
    // The directory is put back before the first ASSERT, which returns from the test on failure
    // and would leave a regular file in its place.
    std::filesystem::remove(dir);
    std::filesystem::create_directory(dir);
    ASSERT_TRUE(end.exit_code.has_value());
    EXPECT_EQ(*end.exit_code, 1) << "a failure never ends as a success";
    EXPECT_EQ(text_at(1, 1, 23), "Can't open Zelpro.cfg ?");
}

TEST_F(ConfigTest, NoFileInALockedDirectoryEndsTheProgramWithExitCodeOne) {
    RunEnd end;
    {
        const LockedDirectory locked(pc.working_directory());
        // Where the lock has no effect the file could simply be created, so the case is skipped
        // instead of failing.
        if (!locked.holds()) GTEST_SKIP() << "this system lets the directory be written anyway";
        end = run([] { read_config(); });
    }
    ASSERT_TRUE(end.exit_code.has_value());
    EXPECT_EQ(*end.exit_code, 1) << "a failure never ends as a success";
    EXPECT_EQ(text_at(1, 1, 23), "Can't open Zelpro.cfg ?");
    EXPECT_EQ(attr_at(1, 1), 7);
    EXPECT_FALSE(std::filesystem::exists(config()));
}

TEST_F(ConfigTest, ADamagedFileThatCannotBeDeletedEndsWithExitCodeOne) {
    // Two numbers make the file damaged, and replacing it needs a delete that the locked directory
    // refuses; with no file there at all the message is the can't-open one.
    write("1 14");
    RunEnd end;
    {
        const LockedDirectory locked(pc.working_directory());
        if (!locked.holds()) GTEST_SKIP() << "this system lets the directory be written anyway";
        end = run([] { read_config(); });
    }
    ASSERT_TRUE(end.exit_code.has_value());
    EXPECT_EQ(*end.exit_code, 1);
    EXPECT_EQ(text_at(1, 1, 42), "Error when trying to delete old Zelpro.cfg");
    EXPECT_EQ(attr_at(1, 1), 7);
    EXPECT_EQ(bytes(), "1 14");
}

TEST_F(ConfigTest, AnUnwritableFileWithDefaultsRequestedCarriesOn) {
    write("-1 1 2 3 4 5 6\n");
    // The file is read-only and the directory locked, so the defaults can neither be written in
    // place nor brought in as a new file. Unlike a damaged file, a request for defaults then
    // carries on with them in memory.
    std::filesystem::permissions(config(), std::filesystem::perms::owner_read);
    int flag = -99;
    {
        const LockedDirectory locked(pc.working_directory());
        if (!locked.holds()) GTEST_SKIP() << "this system lets the directory be written anyway";
        const test_support::PermissionsApply as_a_user;
        flag = read();
    }
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(colours().menu_text, 14);
    EXPECT_EQ(bytes(), "-1 1 2 3 4 5 6\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pc.working_directory()), {}), 1)
        << "no temporary file is left behind";
}

TEST_F(ConfigTest, AWritableFileInALockedDirectoryIsRewrittenInPlace) {
    // Nothing can be created or renamed in the locked directory, so the new bytes must have gone
    // into the existing file.
    write("-1 1 2 3 4 5 6\n");
    {
        const LockedDirectory locked(pc.working_directory());
        if (!locked.holds()) GTEST_SKIP() << "this system lets the directory be written anyway";
        EXPECT_EQ(read(), 1);
    }
    EXPECT_EQ(bytes(), "1 14 48 3 12 132 10 \n");
}

TEST_F(ConfigTest, WriteConfigWritesTheSchemeInUseAndReportsFailure) {
    // 270 and -1 must reach the file whole, not cut to their low bytes; the argument becomes the
    // first number.
    colours() = {270, 112, -1, 4, 143, 6};
    EXPECT_TRUE(write_config(0));
    EXPECT_EQ(bytes(), "0 270 112 -1 4 143 6 \n");
    std::filesystem::remove(config());
    std::filesystem::create_directory(config());
    EXPECT_FALSE(write_config(1));
}

}  // namespace

namespace {

// NO_COLOR set and not empty draws this run in the monochrome scheme, as a
// monochrome display would, and leaves zelpro.cfg as it was (or as a start
// without it would have made it).
TEST_F(ConfigTest, NoColorGivesTheMonochromeSchemeAndLeavesTheFileAlone) {
    struct Case {
        std::optional<std::string> no_color;
        bool monochrome;
    };
    const Case cases[] = {{std::nullopt, false}, {"", false}, {"1", true}, {"yes please", true}};
    for (const bool file_there : {true, false}) {
        for (const Case& c : cases) {
            if (file_there) write("1 2 3 4 5 6 7 \n");
            else std::filesystem::remove(config());
            pc.environment_variables.erase("NO_COLOR");
            if (c.no_color) pc.environment_variables["NO_COLOR"] = *c.no_color;
            int flag = -99;
            EXPECT_TRUE(run([&] { flag = read_colour_settings(); }).returned) << screen();
            const std::string what = (file_there ? "a file, " : "no file, ") + c.no_color.value_or("unset");
            EXPECT_EQ(flag, c.monochrome ? 0 : 1) << what;
            const ColourScheme expected = c.monochrome ? monochrome_defaults() : file_there ? ColourScheme{2, 3, 4, 5, 6, 7}
                                                                                           : colour_defaults();
            EXPECT_EQ(config_line(0, colours()), config_line(0, expected)) << what;
            EXPECT_EQ(bytes(), file_there ? "1 2 3 4 5 6 7 \n" : "1 14 48 3 12 132 10 \n") << what;
        }
    }
}

}  // namespace
