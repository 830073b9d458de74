/*
 * Checks how the command line is answered before any screen is opened. answer_command_line returns
 * nothing when the program should start; otherwise it returns a text, an exit status and the
 * choice of output stream. The companion folder is passed in because usage_text names it, and both
 * the help answer and the usage errors contain that same text.
 */
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "shell/command_line.h"

namespace {

const std::string kFolder = "/opt/sv/lib/solvarium";

TEST(CommandLine, NoArgumentsStartTheProgram) { EXPECT_FALSE(answer_command_line({}, kFolder)); }

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutput) {
    struct Case {
        std::vector<std::string_view> arguments;
        // The last case shows that help wins even when --version comes before it.
        bool help;  // else the version
    } cases[] = {{{"--help"}, true}, {{"-h"}, true}, {{"--version"}, false}, {{"--version", "--help"}, true}};
    for (const Case& c : cases) {
        const auto answer = answer_command_line(c.arguments, kFolder);
        ASSERT_TRUE(answer) << c.arguments.front();
        EXPECT_EQ(answer->status, 0);
        EXPECT_FALSE(answer->to_error_stream);
        EXPECT_EQ(answer->text, c.help ? usage_text(kFolder) : "solvarium 5.0\n") << c.arguments.front();
    }
}

TEST(CommandLine, UsageNamesTheOptionsTheFilesAndTheCompanionFolderInEightyColumns) {
    const std::string usage = usage_text(kFolder);
    // rfind with position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(usage.rfind("Usage: solvarium [--help | --version]\n", 0), 0u) << usage;
    for (const char* shown : {"--help", "--version", "zelpro.cfg", "solvari.reg", "svpasreg.dat", "*.FON", "PATH",
                              "then in /opt/sv/lib/solvarium.", "solvarium(1)"})
        EXPECT_NE(usage.find(shown), std::string::npos) << shown;
    // Each line is measured in cells, which keeps multi-byte characters from counting more than
    // once against the 80 columns.
    std::istringstream lines(usage);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(platform::text_width(line), 80) << line;
    EXPECT_EQ(usage_text("").find("then in"), std::string::npos) << "no folder, none named";
}

TEST(CommandLine, AnythingElseIsAUsageErrorOnStandardError) {
    struct Case {
        std::vector<std::string_view> arguments;
        const char* first_line;
    } cases[] = {
        {{"--bogus"}, "solvarium: unknown option '--bogus'"},
        {{"-v"}, "solvarium: unknown option '-v'"},
        {{"--"}, "solvarium: unknown option '--'"},
        {{"zelpro.cfg"}, "solvarium: unexpected argument 'zelpro.cfg'"},
        {{"--help", "--bogus"}, "solvarium: unknown option '--bogus'"},
        {{"--version", "extra"}, "solvarium: unexpected argument 'extra'"},
    };
    // One bad argument turns the whole line into an error, even after a valid --help. A leading
    // dash decides between the two wordings, and "--" gets no special meaning: it is reported as
    // an unknown option.
    for (const Case& c : cases) {
        const auto answer = answer_command_line(c.arguments, kFolder);
        ASSERT_TRUE(answer) << c.first_line;
        EXPECT_EQ(answer->status, 2);
        EXPECT_TRUE(answer->to_error_stream);
        EXPECT_EQ(answer->text, std::string(c.first_line) + "\n" + usage_text(kFolder));
    }
}

}  // namespace
