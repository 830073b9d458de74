// solvari.reg and svpasreg.dat byte for byte in the test's own directory.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "notice_fixture.h"
#include "platform/files.h"
#include "registers/register_files.h"
#include "support/ended_process.h"
#include "support/permissions.h"
#include "support/stand_in_programs.h"
#include "winkit/screen.h"

namespace {

namespace fs = std::filesystem;

std::string repeated(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

class RegisterFilesTest : public NoticeTest {
protected:
    void fill(std::initializer_list<double> values) {
        int k = 1;
        for (double v : values) registers()[k++] = v;
    }
    void put_file(const char* name, const std::string& bytes) { std::ofstream(pc.file(name), std::ios::binary) << bytes; }
    std::string file(const char* name) const { return stand_in::file_text(pc.file(name)); }
    std::vector<std::string> directory() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(pc.working_directory()))
            names.push_back(entry.path().filename().string());
        return names;
    }
    // The working directory becomes a regular file: nothing can be created in it.
    void make_directory_unusable() {
        fs::remove_all(pc.working_directory());
        std::ofstream(pc.working_directory()) << "not a directory";
    }
    void fill_work_area() {
        for (int r = 3; r <= 21; ++r) put_text(r, 1, 7, std::string(78, '#'));
    }
    bool work_area_clear() const {
        for (int r = 3; r <= 21; ++r)
            if (text_at(r, 1, 78) != std::string(78, ' ')) return false;
        return true;
    }
};

TEST_F(RegisterFilesTest, WriteGivesNineExponentFieldsAndNothingElse) {
    struct Case {
        std::vector<double> values;
        std::string bytes;
    } cases[] = {
        {{}, repeated("0.000000e+000  ", 9)},
        {{1234.56, -2.5, 1e-300, 1e300, 0.5, 7.0, -0.001, 42.0, 1.0 / 3.0},
         "1.234560e+003  -2.500000e+000  1.000000e-300  1.000000e+300  5.000000e-001  7.000000e+000  "
         "-1.000000e-003  4.200000e+001  3.333333e-001  "},
    };
    for (const Case& c : cases) {
        reset_program();
        for (std::size_t i = 0; i < c.values.size(); ++i) registers()[static_cast<int>(i) + 1] = c.values[i];
        put_file("solvari.reg", std::string(500, 'x'));  // an older, longer file is replaced whole
        fill_work_area();
        EXPECT_TRUE(run(write_register_file).returned);
        EXPECT_EQ(file("solvari.reg"), c.bytes);
        EXPECT_EQ(directory(), std::vector<std::string>{"solvari.reg"});  // no temporary left behind
        EXPECT_EQ(notice(), "Registers saved to 'solvari.reg'.");
        EXPECT_EQ(attr_at(23, 14), colours().menu_box);
        EXPECT_TRUE(work_area_clear());
    }
    EXPECT_EQ(file("solvari.reg").size(), 137u);  // two negative values add their signs to 135
}

// A register holding -0 (the calculator stores what it has) is written as
// 0; a file that says -0 gives 0.
TEST_F(RegisterFilesTest, NegativeZeroIsNeitherWrittenNorRead) {
    fill({-0.0, 1.0});
    run(write_register_file);
    EXPECT_EQ(file("solvari.reg").substr(0, 30), "0.000000e+000  1.000000e+000  ");
    put_file("solvari.reg", "-0.000000e+000  " + repeated("-0.0  ", 8));
    EXPECT_TRUE(run(read_register_file).returned);
    for (int k = 1; k <= 9; ++k) EXPECT_FALSE(std::signbit(registers()[k])) << k;
    EXPECT_EQ(text_at(6, 5, 13), "#1  0.00e+000");
}

TEST_F(RegisterFilesTest, ReadBackRestoresTheValuesAndListsThem) {
    fill({1500.0, -2.5, 1e-300, 0.0, 3.14159265, 6.02214076e23, -7.0, 8.0, 9.5});
    const RegisterBank written = registers();
    run(write_register_file);
    reset_program();
    EXPECT_TRUE(run(read_register_file).returned);
    for (int k = 1; k <= 9; ++k) EXPECT_NEAR(registers()[k], written[k], std::abs(written[k]) * 1e-6) << k;
    EXPECT_EQ(text_at(5, 4, 16), "╒══════════════╕");
    EXPECT_EQ(text_at(6, 4, 15), "│#1  1.50e+003 ");
    EXPECT_EQ(text_at(7, 5, 14), "#2  -2.50e+000");
    EXPECT_EQ(text_at(14, 5, 13), "#9  9.50e+000");
    EXPECT_EQ(text_at(15, 4, 1), "╘");
    EXPECT_EQ(attr_at(6, 5), colours().menu_box);
    EXPECT_EQ(notice(), "Registers retrieved sucessfully.");
    EXPECT_EQ(attr_at(23, 14), colours().menu_box);
}

// The listing stays up while the utility menu waits, so a second read
// writes over the first: a shorter number must not keep the longer one's tail.
TEST_F(RegisterFilesTest, ASecondListingLeavesNothingOfTheFirst) {
    put_file("solvari.reg", "-1.96e1 -2 -3 -4 -5 -6 -7 -8 -9");
    run(read_register_file);
    put_file("solvari.reg", "1.5 2 3 4 5 6 7 8 9");
    run(read_register_file);
    EXPECT_EQ(text_at(6, 4, 16), "│#1  1.50e+000 │");
    EXPECT_EQ(text_at(14, 4, 16), "│#9  9.00e+000 │");
}

// Reading stops at the first field "%lf" would not read; what it reads but
// no register can hold (a number beyond a double, inf, nan in any case) is
// passed over. Every register not given a number keeps what it held.
TEST_F(RegisterFilesTest, FilesWithFewerThanNineNumbersKeepTheRest) {
    constexpr double kept = 77.0;  // a value no file here holds
    struct Case {
        const char* bytes;
        int read;
        std::vector<double> registers;  // 1 to 9; kept where the file gave none
    } cases[] = {
        {"1 2 3", 3, {1, 2, 3, kept, kept, kept, kept, kept, kept}},
        {"1.5e+003\n-2\t.5   4e0 5 6 7 8 9 10", 9, {1500, -2, 0.5, 4, 5, 6, 7, 8, 9}},
        {"1 infinity 3 4 5 6 7 8 9", 8, {1, kept, 3, 4, 5, 6, 7, 8, 9}},
        {"-1.5e+003x 2", 1, {-1500, kept, kept, kept, kept, kept, kept, kept, kept}},
        {"1 2 1e999 4", 3, {1, 2, kept, 4, kept, kept, kept, kept, kept}},
        {"1e309 2 3 4 5 6 7 8 9", 8, {kept, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"NaN Infinity 3 4 5 6 7 8 9", 7, {kept, kept, 3, 4, 5, 6, 7, 8, 9}},
        {"-INF +nan nan(0x7ff) -1e400 Inf iNfInItY 7e0 8 9", 3, {kept, kept, kept, kept, kept, kept, 7, 8, 9}},
        {"", 0, {kept, kept, kept, kept, kept, kept, kept, kept, kept}},
        {"abc", 0, {kept, kept, kept, kept, kept, kept, kept, kept, kept}},
        {"nan nan", 0, {kept, kept, kept, kept, kept, kept, kept, kept, kept}},
        {"1 infinite 3", 1, {1, kept, kept, kept, kept, kept, kept, kept, kept}},
        {"--1 2", 0, {kept, kept, kept, kept, kept, kept, kept, kept, kept}},
    };
    for (const Case& c : cases) {
        clear_screen();
        registers().value.fill(kept);
        put_file("solvari.reg", c.bytes);
        EXPECT_TRUE(run(read_register_file).returned) << c.bytes;
        for (int k = 1; k <= 9; ++k)
            EXPECT_EQ(registers()[k], c.registers[static_cast<std::size_t>(k - 1)]) << c.bytes << " register " << k;
        if (c.read == 9) continue;
        EXPECT_EQ(attr_at(23, 14), colours().error_message) << c.bytes;
        if (c.read == 0) {
            EXPECT_EQ(notice(), "No numbers found in Solvari.reg - registers unchanged.") << c.bytes;
            EXPECT_EQ(text_at(5, 4, 1), " ") << "no listing";
            continue;
        }
        EXPECT_EQ(notice(), "Only " + std::to_string(c.read) + " of 9 registers found in Solvari.reg - others unchanged.")
            << c.bytes;
        for (int k = 1; k <= 9; ++k) {
            if (c.registers[static_cast<std::size_t>(k - 1)] == kept) {
                EXPECT_EQ(text_at(5 + k, 5, 13), "#" + std::to_string(k) + "  unchanged") << c.bytes;
            }
        }
    }
}

// The bound of every read: numbers behind it are not read.
TEST_F(RegisterFilesTest, AFileIsReadUpToTheBound) {
    registers().value.fill(7.0);
    put_file("solvari.reg", "1 2 3 4 5" + std::string(platform::kReadBound, ' ') + "6 7 8 9");
    EXPECT_TRUE(run(read_register_file).returned);
    EXPECT_EQ(registers()[5], 5.0);
    EXPECT_EQ(registers()[6], 7.0);
    EXPECT_EQ(notice(), "Only 5 of 9 registers found in Solvari.reg - others unchanged.");
}

// An overflowed result can reach a register; its field is written as a
// word, and reading passes over that word so the registers behind it come back.
TEST_F(RegisterFilesTest, AFieldThatIsNoNumberCostsOnlyItsOwnRegister) {
    fill({1.0, HUGE_VAL, 3.0, 4.0, std::nan(""), 6.0, 7.0, 8.0, -HUGE_VAL});
    run(write_register_file);
    registers().value.fill(0.5);
    EXPECT_TRUE(run(read_register_file).returned);
    const double expected[] = {0, 1.0, 0.5, 3.0, 4.0, 0.5, 6.0, 7.0, 8.0, 0.5};
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(registers()[k], expected[k]) << k;
    EXPECT_EQ(text_at(7, 5, 13), "#2  unchanged");
    EXPECT_EQ(text_at(8, 5, 13), "#3  3.00e+000");
    EXPECT_EQ(notice(), "Only 6 of 9 registers found in Solvari.reg - others unchanged.");
}

TEST_F(RegisterFilesTest, MissingOrUnreadableFileChangesNothing) {
    registers().value.fill(4.0);
    EXPECT_TRUE(run(read_register_file).returned);
    EXPECT_EQ(notice(), "No registers currently saved.");
    EXPECT_EQ(attr_at(23, 14), colours().error_message);
    EXPECT_EQ(text_at(5, 4, 1), " ");

    // Something is there but is no readable file: a directory, or a pipe
    // that nobody writes to (which must not keep the program waiting).
    fs::create_directory(pc.file("solvari.reg"));
    EXPECT_TRUE(run(read_register_file).returned);
    EXPECT_EQ(notice(), "Solvari.reg cannot be read - registers unchanged.");
    fs::remove(pc.file("solvari.reg"));
    ASSERT_EQ(::mkfifo(pc.file("solvari.reg").c_str(), 0644), 0);
    EXPECT_TRUE(run(read_register_file).returned);
    EXPECT_EQ(notice(), "Solvari.reg cannot be read - registers unchanged.");
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(registers()[k], 4.0);
}

TEST_F(RegisterFilesTest, WriteThatCannotHappenSaysSoAndKeepsTheOldFile) {
    // A directory in the file's place cannot be replaced.
    fs::create_directories(pc.file("solvari.reg") / "inside");
    fill_work_area();
    EXPECT_TRUE(run(write_register_file).returned);
    EXPECT_EQ(notice(), "Error opening Solvari.reg.");
    EXPECT_EQ(attr_at(23, 14), colours().alert);
    EXPECT_TRUE(work_area_clear());
    EXPECT_EQ(directory(), std::vector<std::string>{"solvari.reg"});
    fs::remove_all(pc.file("solvari.reg"));

    // A file the user may not write: the old file stays whole.
    put_file("solvari.reg", "1 2 3 4 5 6 7 8 9");
    fs::permissions(pc.file("solvari.reg"), fs::perms::owner_read);
    {
        const test_support::PermissionsApply as_a_user;
        EXPECT_TRUE(run(write_register_file).returned);
    }
    EXPECT_EQ(notice(), "Error opening Solvari.reg.");
    EXPECT_EQ(file("solvari.reg"), "1 2 3 4 5 6 7 8 9");
    EXPECT_EQ(directory(), std::vector<std::string>{"solvari.reg"});

    make_directory_unusable();
    EXPECT_TRUE(run(write_register_file).returned);
    EXPECT_EQ(notice(), "Error opening Solvari.reg.");
}

// Another user's link in a shared sticky folder (a /tmp) leads nowhere: the
// write and the read are refused as for any file they cannot reach.
TEST_F(RegisterFilesTest, ALinkPlantedByAnotherUserInASharedFolderIsRefusedBothWays) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser may make a link that is another user's";
    const fs::path victim = pc.working_directory() / "mine" / "notes";
    fs::create_directories(victim.parent_path());
    std::ofstream(victim) << "1 1 1 1 1 1 1 1 1";
    fs::create_symlink(victim, pc.file("solvari.reg"));
    ASSERT_EQ(::lchown(pc.file("solvari.reg").c_str(), 65534, 65534), 0);
    fs::permissions(pc.working_directory(), fs::perms::all | fs::perms::sticky_bit);
    fill({1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_TRUE(run(write_register_file).returned);
    EXPECT_EQ(notice(), "Error opening Solvari.reg.");
    EXPECT_TRUE(run(read_register_file).returned);
    EXPECT_EQ(notice(), "Solvari.reg cannot be read - registers unchanged.");
    EXPECT_EQ(registers()[1], 1.0);
    fs::permissions(pc.working_directory(), fs::perms::owner_all);
    EXPECT_EQ(stand_in::file_text(victim), "1 1 1 1 1 1 1 1 1");
}

// Each start clears away what writes killed earlier left beside both files,
// and only that.
TEST_F(RegisterFilesTest, TheStartRemovesTemporariesOfKilledWrites) {
    const pid_t gone = test_support::ended_process();
    const std::string dead = std::to_string(gone);
    put_file("solvari.reg", "1 2 3 4 5 6 7 8 9");
    for (const std::string& name : {"solvari.reg.tmp-" + dead + "-a1B2c3", "svpasreg.dat.tmp-" + dead + "-Zz9Yy8",
                                   "svpasreg.dat.tmp-" + std::to_string(::getppid()) + "-a1B2c3"})
        put_file(name.c_str(), "half");
    remove_stale_register_temporaries();
    std::vector<std::string> left = directory();
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"solvari.reg",
                                              "svpasreg.dat.tmp-" + std::to_string(::getppid()) + "-a1B2c3"}))
        << "a program still running keeps its temporary";
    EXPECT_EQ(file("solvari.reg"), "1 2 3 4 5 6 7 8 9");
}

TEST_F(RegisterFilesTest, ExchangeFileTakesTheSameFormatBothWays) {
    fill({1.0, -2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0});
    EXPECT_TRUE(run(write_exchange_file).returned);
    EXPECT_EQ(file("svpasreg.dat"), register_file_text(registers()));
    EXPECT_EQ(notice(), "");  // a good write says nothing

    put_file("svpasreg.dat", "10 20 30 40 50 60 70 80 90");
    EXPECT_TRUE(run(read_exchange_file).returned);
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(registers()[k], 10.0 * k);
    EXPECT_TRUE(fs::exists(pc.file("svpasreg.dat")));  // left in place

    // What reading the file has to say waits for the main screen, which is
    // drawn anew as the companion ends.
    put_file("svpasreg.dat", "1 2");
    EXPECT_TRUE(run(read_exchange_file).returned);
    EXPECT_EQ(registers()[3], 30.0);
    EXPECT_EQ(program().held_notice, "Only 2 of 9 registers found in SVPASREG.DAT - others unchanged.");
    EXPECT_EQ(program().held_notice_attr, colours().error_message);
    EXPECT_EQ(notice(), "");

    fs::remove(pc.file("svpasreg.dat"));
    EXPECT_TRUE(run(read_exchange_file).returned);
    EXPECT_EQ(program().held_notice, "Error opening SVPASREG.DAT");
    EXPECT_EQ(program().held_notice_attr, colours().error_message);
    EXPECT_EQ(registers()[3], 30.0);

    make_directory_unusable();
    EXPECT_TRUE(run(write_exchange_file).returned);
    EXPECT_EQ(notice(), "Error opening SVPASREG.DAT ?");
    EXPECT_EQ(attr_at(23, 14), colours().alert);
}

}  // namespace
