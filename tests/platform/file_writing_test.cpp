// Writing and reading the program's files: the file stays as the user had
// it (contents whole, mode, owner, link), and reads have a bound.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/ended_process.h"
#include "support/permissions.h"

namespace {

namespace fs = std::filesystem;
using platform::read_file;
using platform::write_file_atomically;
using test_support::ended_process;
using test_support::LockedDirectory;
using test_support::OwnersKept;
using test_support::PermissionsApply;

constexpr uid_t kNobody = 65534;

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
    void put(const fs::path& file, const std::string& bytes) const {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    std::string text(const fs::path& file) const { return read_file(file).value_or("<unreadable>"); }
    std::vector<std::string> names(const fs::path& dir) const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(dir)) found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }
    static mode_t mode_of(const fs::path& file) { return status_of(file).st_mode & 07777; }
    static struct stat status_of(const fs::path& file) {
        struct stat st {};
        ::lstat(file.c_str(), &st);
        return st;
    }

    fs::path dir_;
};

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

// The rule of the system's protected links, kept whether or not the system
// keeps it: in a folder everyone may write and only owners may delete from
// (a /tmp), a link someone else planted leads nowhere.
TEST_F(FileWritingTest, LinksAreFollowedOnlyWhereTheProtectedLinksRuleFollowsThem) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser may make a link that is another user's";
    struct Case {
        const char* what;
        mode_t folder_mode;
        uid_t folder_owner, link_owner;
        bool followed;
    } cases[] = {
        {"another user's link in a shared sticky folder", 01777, 0, kNobody, false},
        {"the user's own link there", 01777, 0, 0, true},
        {"the folder owner's link there", 01777, kNobody, kNobody, true},
        {"another user's link in a folder that is not sticky", 0777, 0, kNobody, true},
        {"another user's link in a sticky folder only its owner writes", 01755, 0, kNobody, true},
    };
    put(at("victim"), "mine");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(at("shared"));
        fs::create_directory(at("shared"));
        ASSERT_EQ(::chown(at("shared").c_str(), c.folder_owner, 0), 0);
        ASSERT_EQ(::chmod(at("shared").c_str(), c.folder_mode), 0);
        for (const char* name : {"solvari.reg", "zelpro.cfg"}) {
            fs::create_symlink(at("victim"), at("shared") / name);
            ASSERT_EQ(::lchown((at("shared") / name).c_str(), c.link_owner, 0), 0);
        }
        // A link of the user's own that leads through the planted one is refused with it.
        fs::create_symlink(at("shared/zelpro.cfg"), at("shared/svpasreg.dat"));
        EXPECT_EQ(read_file(at("shared/solvari.reg")), c.followed ? std::optional<std::string>("mine") : std::nullopt);
        EXPECT_EQ(write_file_atomically(at("shared/solvari.reg"), "new"), c.followed);
        EXPECT_EQ(text(at("victim")), c.followed ? "new" : "mine");
        EXPECT_EQ(write_file_atomically(at("shared/svpasreg.dat"), "again"), c.followed);
        EXPECT_EQ(text(at("victim")), c.followed ? "again" : "mine");
        EXPECT_TRUE(fs::is_symlink(at("shared/solvari.reg")));
        put(at("victim"), "mine");
    }
}

// A rename would give the file a new inode: its other names would keep the
// old values, and a file of another user's would become the writer's.
TEST_F(FileWritingTest, AFileWithOtherNamesOrAnOwnerNotOursToGiveIsRewrittenInPlace) {
    put(at("solvari.reg"), "1 2 3 4 5 6 7 8 9");
    fs::create_hard_link(at("solvari.reg"), at("backup.reg"));
    const ino_t inode = status_of(at("solvari.reg")).st_ino;
    ASSERT_TRUE(write_file_atomically(at("solvari.reg"), "9 8 7"));
    EXPECT_EQ(text(at("solvari.reg")), "9 8 7");
    EXPECT_EQ(text(at("backup.reg")), "9 8 7");
    EXPECT_EQ(status_of(at("solvari.reg")).st_ino, inode);

    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser may make a file that is another user's";
    put(at("zelpro.cfg"), "1 14 48 3 12 132 10 \n");
    ASSERT_EQ(::chown(at("zelpro.cfg").c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chmod(at("zelpro.cfg").c_str(), 0666), 0);
    {
        const OwnersKept as_a_user;
        ASSERT_TRUE(write_file_atomically(at("zelpro.cfg"), "1 1 48 3 12 132 10 \n"));
    }
    EXPECT_EQ(text(at("zelpro.cfg")), "1 1 48 3 12 132 10 \n");
    EXPECT_EQ(status_of(at("zelpro.cfg")).st_uid, kNobody);
    EXPECT_EQ(mode_of(at("zelpro.cfg")), 0666u);
    EXPECT_EQ(names(dir_), (std::vector<std::string>{"backup.reg", "solvari.reg", "zelpro.cfg"}));
}

// Every state the file passes through while `write` runs in a child, read
// between each two system calls the child makes; nothing when the system
// lets no process be traced.
std::optional<std::vector<std::string>> states_while(const std::function<void()>& write, const fs::path& file) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(77);
        ::raise(SIGSTOP);
        write();
        ::_exit(0);
    }
    std::vector<std::string> states;
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status)) return std::nullopt;
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    for (int pass_on = 0;;) {
        ::ptrace(PTRACE_SYSCALL, child, nullptr, pass_on);
        ::waitpid(child, &status, 0);
        if (WIFEXITED(status) || WIFSIGNALED(status)) break;
        pass_on = WSTOPSIG(status) == (SIGTRAP | 0x80) ? 0 : WSTOPSIG(status);
        std::ifstream in(file, std::ios::binary);
        states.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return states;
}

std::string without_trailing_blanks(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

TEST_F(FileWritingTest, AnInPlaceRewriteReadsAsTheOldValuesOrTheNewAtEveryMoment) {
    const std::string old_values = "1.000000e+000  2.000000e+000  3.000000e+000  ";
    const std::string new_values = "9.0e0  8.0e0";
    put(at("solvari.reg"), old_values);
    std::optional<std::vector<std::string>> states;
    {
        const LockedDirectory locked(dir_);
        if (!locked.holds()) GTEST_SKIP() << "this system lets the directory be written anyway";
        states = states_while([&] { ::_exit(write_file_atomically(at("solvari.reg"), new_values) ? 0 : 1); },
                              at("solvari.reg"));
    }
    if (!states) GTEST_SKIP() << "no process may be traced here";
    ASSERT_FALSE(states->empty());
    for (const std::string& state : *states) {
        const std::string values = without_trailing_blanks(state);
        EXPECT_TRUE(values == without_trailing_blanks(old_values) || values == new_values) << '"' << state << '"';
    }
    EXPECT_EQ(states->back(), new_values);
    EXPECT_EQ(text(at("solvari.reg")), new_values);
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
