// Writing and reading the program's files: the file stays as the user had
// it (contents whole, mode, owner, link), and reads have a bound.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/permissions.h"

namespace {

namespace fs = std::filesystem;
using platform::read_file;
using platform::write_file_atomically;
using test_support::LockedDirectory;
using test_support::PermissionsApply;

// Gives each test an empty directory of its own process and removes it afterwards. Tests list the
// whole directory to prove that no temporary stays behind, so nothing else may write there.
class FileWritingTest : public ::testing::Test {
protected:
    FileWritingTest() : dir_(fs::temp_directory_path() / ("solvarium-files-" + std::to_string(::getpid()))) {
        // Process ids are reused, so a run that was cut short may have left a directory of this
        // name.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~FileWritingTest() override { fs::remove_all(dir_); }

    fs::path at(const std::string& name) const { return dir_ / name; }
    // Writes with a plain stream rather than the function under test. The stream is a temporary,
    // so the file is closed by the end of the statement.
    void put(const fs::path& file, const std::string& bytes) const {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // An unreadable file gives a marker text, so a comparison fails with a message instead of
    // reading an empty optional.
    std::string text(const fs::path& file) const { return read_file(file).value_or("<unreadable>"); }
    std::vector<std::string> names(const fs::path& dir) const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(dir)) found.push_back(entry.path().filename().string());
        // Directory order is unspecified; sorting lets callers compare with a fixed list.
        std::sort(found.begin(), found.end());
        return found;
    }
    // Looks at a link itself, not its target, so tests pass the target's own path. The mask drops
    // the file type and keeps the permission, set-id and sticky bits.
    static mode_t mode_of(const fs::path& file) {
        struct stat st {};
        ::lstat(file.c_str(), &st);
        return st.st_mode & 07777;
    }

    fs::path dir_;
};

// A process id that belonged to a program that has ended.
pid_t ended_process() {
    const pid_t child = ::fork();
    // _exit skips the exit handlers and the stdio buffers copied from the test process. The parent
    // then has to reap the child, since a zombie would still count as an existing process.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(FileWritingTest, ANewFileTakesTheUmaskAndAnOldOneKeepsItsMode) {
    // With this mask a new file asked for as 0666 comes out as 0666 & ~027 = 0640.
    const mode_t before = ::umask(027);
    ASSERT_TRUE(write_file_atomically(at("new.cfg"), "new"));
    EXPECT_EQ(mode_of(at("new.cfg")), 0640u);
    ::umask(before);
    // A replacement made under the umask alone would lose some of these modes: with 022, 0666
    // would turn into 0644.
    for (const mode_t mode : {0600u, 0640u, 0604u, 0666u}) {
        put(at("solvari.reg"), "old");
        ::chmod(at("solvari.reg").c_str(), mode);
        ASSERT_TRUE(write_file_atomically(at("solvari.reg"), "new")) << std::oct << mode;
        EXPECT_EQ(text(at("solvari.reg")), "new");
        EXPECT_EQ(mode_of(at("solvari.reg")), mode) << std::oct << mode;
    }
    EXPECT_EQ(names(dir_), (std::vector<std::string>{"new.cfg", "solvari.reg"})) << "no temporary is left";
}

TEST_F(FileWritingTest, TheSuperuserKeepsTheOwnerOfAnotherUsersFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser may give a file away";
    put(at("zelpro.cfg"), "old");
    // A file made by the superuser would normally belong to user 0, so other ids show that the
    // owner and group were carried over.
    ASSERT_EQ(::chown(at("zelpro.cfg").c_str(), 65534, 65534), 0);
    ASSERT_TRUE(write_file_atomically(at("zelpro.cfg"), "new"));
    struct stat st {};
    ::stat(at("zelpro.cfg").c_str(), &st);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
}

TEST_F(FileWritingTest, ASymbolicLinkIsFollowedToItsTargetAndStays) {
    fs::create_directories(at("real"));
    put(at("real/colours"), "old");
    // The target is relative and resolves against the link's directory, not the working directory,
    // so the writer has to resolve it the same way.
    fs::create_symlink("real/colours", at("zelpro.cfg"));
    ::chmod(at("real/colours").c_str(), 0600);
    ASSERT_TRUE(write_file_atomically(at("zelpro.cfg"), "new"));
    EXPECT_TRUE(fs::is_symlink(at("zelpro.cfg")));
    EXPECT_EQ(text(at("real/colours")), "new");
    EXPECT_EQ(mode_of(at("real/colours")), 0600u);
    // Both directories are listed, as a temporary could be left beside the target or beside the
    // link.
    EXPECT_EQ(names(at("real")), std::vector<std::string>{"colours"});
    EXPECT_EQ(names(dir_), (std::vector<std::string>{"real", "zelpro.cfg"}));

    // A link to a file not yet made makes it; a loop of links is no file.
    fs::create_symlink("real/registers", at("solvari.reg"));
    ASSERT_TRUE(write_file_atomically(at("solvari.reg"), "made"));
    EXPECT_EQ(text(at("real/registers")), "made");
    fs::create_symlink("loop-b", at("loop-a"));
    fs::create_symlink("loop-a", at("loop-b"));
    EXPECT_FALSE(write_file_atomically(at("loop-a"), "never"));
}

TEST_F(FileWritingTest, ALinkPlantedUnderATemporarysNameIsNeverWrittenThrough) {
    put(at("victim"), "untouched");
    put(at("solvari.reg"), "old");
    // The name earlier versions used for their temporary, and one of ours.
    for (const std::string& name : {"solvari.reg.tmp-" + std::to_string(::getpid()),
                                    "solvari.reg.tmp-" + std::to_string(::getpid()) + "-XXXXXX"})
        fs::create_symlink(at("victim"), at(name));
    ASSERT_TRUE(write_file_atomically(at("solvari.reg"), "new"));
    // Opening either planted name for writing would follow the link and change this file, so its
    // contents are the proof.
    EXPECT_EQ(text(at("victim")), "untouched");
    EXPECT_FALSE(fs::is_symlink(at("solvari.reg")));
    EXPECT_EQ(text(at("solvari.reg")), "new");
}

TEST_F(FileWritingTest, TemporariesLeftByAKilledProgramGoAtTheNextWrite) {
    const std::string dead = std::to_string(ended_process());
    // The parent serves as another live process: its id differs from this one's, so the writer
    // cannot pass by sparing only its own.
    const std::string alive = std::to_string(::getppid());
    const std::vector<std::string> stale = {"solvari.reg.tmp-" + dead + "-a1B2c3", "solvari.reg.tmp-" + dead};
    // The suffix must have exactly six characters, as in "a1B2c3"; "toolong" has seven and so does
    // not match.
    const std::vector<std::string> kept = {
        "solvari.reg.tmp-" + alive + "-a1B2c3",  // another copy of the program, still writing
        "solvari.reg.tmp-notes",                 // not a name of ours
        "solvari.reg.tmp-" + dead + "-toolong",
        "zelpro.cfg.tmp-" + dead + "-a1B2c3",    // another file's: its own write takes it
    };
    for (const auto& name : stale) put(at(name), "half");
    for (const auto& name : kept) put(at(name), "keep");
    ASSERT_TRUE(write_file_atomically(at("solvari.reg"), "new"));
    std::vector<std::string> expected = kept;
    expected.push_back("solvari.reg");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names(dir_), expected);
}

// Renaming over a file needs write permission on the directory, not on the file, so the writer has
// to check the file's own permission or a 0444 file would be replaced.
TEST_F(FileWritingTest, AFileTheUserMayNotWriteIsNotReplaced) {
    put(at("zelpro.cfg"), "protected");
    ::chmod(at("zelpro.cfg").c_str(), 0444);
    {
        const PermissionsApply as_a_user;
        EXPECT_FALSE(write_file_atomically(at("zelpro.cfg"), "new"));
    }
    EXPECT_EQ(text(at("zelpro.cfg")), "protected");
    EXPECT_EQ(mode_of(at("zelpro.cfg")), 0444u);

    // Nor is anything that is not a regular file.
    fs::create_directories(at("solvari.reg/inside"));
    EXPECT_FALSE(write_file_atomically(at("solvari.reg"), "new"));
    // Opening a pipe for writing normally waits for a reader, so a writer that did not refuse it
    // by type could hang here.
    ASSERT_EQ(::mkfifo(at("svpasreg.dat").c_str(), 0644), 0);
    EXPECT_FALSE(write_file_atomically(at("svpasreg.dat"), "new"));
    EXPECT_EQ(names(dir_), (std::vector<std::string>{"solvari.reg", "svpasreg.dat", "zelpro.cfg"}));
}

TEST_F(FileWritingTest, InADirectoryClosedToNewNamesAWritableFileIsRewrittenInPlace) {
    // The old text is longer on purpose: a rewrite in place that forgot to truncate would leave
    // "newonger old text".
    put(at("solvari.reg"), "a longer old text");
    put(at("zelpro.cfg"), "protected");
    ::chmod(at("zelpro.cfg").c_str(), 0444);
    {
        // Locals end in reverse order, so as_a_user goes before the lock, and both are gone before
        // the contents are checked and the fixture deletes the directory.
        const LockedDirectory locked(dir_);
        if (!locked.holds()) GTEST_SKIP() << "this system lets the directory be written anyway";
        const PermissionsApply as_a_user;
        EXPECT_TRUE(write_file_atomically(at("solvari.reg"), "new"));
        EXPECT_FALSE(write_file_atomically(at("zelpro.cfg"), "new"));
        EXPECT_FALSE(write_file_atomically(at("svpasreg.dat"), "new")) << "no new file in it";
    }
    EXPECT_EQ(text(at("solvari.reg")), "new");
    EXPECT_EQ(text(at("zelpro.cfg")), "protected");
    EXPECT_EQ(names(dir_), (std::vector<std::string>{"solvari.reg", "zelpro.cfg"}));
}

// A file over the bound gives its first bytes rather than a failure, so success alone does not
// tell a caller that it has the whole file.
TEST_F(FileWritingTest, ReadsStopAtTheBound) {
    put(at("big"), std::string(platform::kReadBound + 1000, 'x'));
    EXPECT_EQ(read_file(at("big"))->size(), platform::kReadBound);
    EXPECT_EQ(read_file(at("big"), 10), std::string(10, 'x'));
    put(at("small"), "1 2 3");
    EXPECT_EQ(read_file(at("small")), "1 2 3");
    ASSERT_EQ(::mkfifo(at("pipe").c_str(), 0644), 0);
    // A plain open for reading would block until a writer came, so a regression here may show as a
    // hang rather than a failed check.
    EXPECT_EQ(read_file(at("pipe")), std::nullopt) << "a pipe nobody writes to is no file, and no wait";
    EXPECT_EQ(read_file(at("missing")), std::nullopt);
}

}  // namespace
