#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue_commands_fixture.h"
#include "platform/cp437.h"
#include "shell/command_line.h"

namespace {

const std::string kFolder = "/opt/sv/lib/solvarium";
const std::string kTry = "Try 'solvarium --help' for more information.\n";

std::optional<CommandLineAnswer> answer(const std::vector<std::string_view>& arguments) {
    return answer_command_line(arguments, kFolder, fixture::kTopics);
}

TEST(CommandLine, NoArgumentsOrOnlyTheEndOfOptionsStartTheProgram) {
    EXPECT_FALSE(answer_command_line({}, kFolder));
    EXPECT_FALSE(answer({"--"}));
}

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutput) {
    struct Case {
        std::vector<std::string_view> arguments;
        bool help;  // else the version
    } cases[] = {{{"--help"}, true}, {{"-h"}, true}, {{"--version"}, false}, {{"--version", "--help"}, true},
                 {{"solve", "fixture.product", "--help"}, true}};
    for (const Case& c : cases) {
        const auto a = answer(c.arguments);
        ASSERT_TRUE(a) << c.arguments.front();
        EXPECT_EQ(a->status, 0);
        EXPECT_EQ(a->errors, "");
        EXPECT_EQ(a->output, c.help ? usage_text(kFolder) : "solvarium 5.0\n") << c.arguments.front();
    }
}

TEST(CommandLine, UsageNamesTheCommandsOptionsFilesAndTheCompanionFolderInEightyColumns) {
    const std::string usage = usage_text(kFolder);
    EXPECT_EQ(usage.rfind("Usage: solvarium [-h | --help | --version]\n", 0), 0u) << usage;
    for (const char* shown : {"--help", "--version", "list [WORD...]", "show ID", "solve ID", "--for QUANTITY",
                              "--digits N", "--json", "zelpro.cfg", "solvari.reg", "svpasreg.dat", "*.FON", "PATH",
                              "then in /opt/sv/lib/solvarium.", "solvarium(1)"})
        EXPECT_NE(usage.find(shown), std::string::npos) << shown;
    std::istringstream lines(usage);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(platform::text_width(line), 80) << line;
    EXPECT_EQ(usage_text("").find("then in"), std::string::npos) << "no folder, none named";
}

// Every usage error is one line naming the fault and the pointer to
// --help, on standard error, with status 2.
TEST(CommandLine, AUsageErrorNamesTheFaultInOneLine) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::string fault;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-v"}, "unknown option '-v'"},
        {{"--help", "--bogus"}, "unknown option '--bogus'"},
        {{"zelpro.cfg"}, "unknown command 'zelpro.cfg' (list, show or solve)"},
        {{"--json"}, "the options need a command: list, show or solve"},
        {{"--digits", "8", "list"}, "--digits takes a number from 0 to 7, not '8'"},
        {{"--digits=x", "list"}, "--digits takes a number from 0 to 7, not 'x'"},
        {{"list", "--digits"}, "--digits takes a number from 0 to 7"},
        {{"list", "--for", "mass"}, "--for belongs to the solve command"},
        {{"solve", "fixture.product", "--for"}, "--for takes the name of the quantity to solve for"},
        {{"show"}, "show needs the ID of a solver ('solvarium list' lists them)"},
        {{"show", "fixture.product", "fixture.wave"}, "show takes one ID, not 'fixture.wave' too"},
        {{"solve", "fixture.prodct"}, "no solver has the ID 'fixture.prodct'; did you mean fixture.product?"},
        {{"solve", "product"}, "no solver has the ID 'product'; did you mean fixture.product?"},
        {{"solve", "zzzzzzzzzzzzzzzzzzzz"}, "no solver has the ID 'zzzzzzzzzzzzzzzzzzzz' ('solvarium list' lists them)"},
        {{"solve", "fixture.field"},
         "fixture.field is an explanation with nothing to solve (see 'solvarium show fixture.field')"},
        {{"solve", "fixture.product", "mass=2"}, "fixture.product solves for one of force, mass, acceleration: name it with --for"},
        {{"solve", "fixture.product", "--for", "speed"}, "--for speed: fixture.product solves for one of force, mass, acceleration"},
        {{"solve", "fixture.wave", "--for", "period", "wavelength=2"}, "fixture.wave solves for its results only; --for does not apply"},
        {{"solve", "fixture.product", "--for", "force"},
         "missing values: mass [kg], acceleration [m/s², the screen offers -9.8] (give NAME=VALUE)"},
        {{"solve", "fixture.product", "--for", "force", "a=2"}, "missing value: mass [kg] (give NAME=VALUE)"},
        {{"solve", "fixture.product", "--for", "acceleration"}, "missing values: mass [kg], force [N] (give NAME=VALUE)"},
        {{"solve", "fixture.product", "--for", "force", "mass=2"},
         "missing value: acceleration [m/s², the screen offers -9.8] (give NAME=VALUE)"},
        {{"solve", "fixture.product", "--for", "force", "mass=1", "m=2"}, "mass is given twice"},
        {{"solve", "fixture.product", "--for", "force", "weight=2"}, "no quantity 'weight' in fixture.product; it takes mass, acceleration"},
        {{"solve", "fixture.product", "--for", "force", "force=2"}, "force is what fixture.product solves for here; it takes mass, acceleration"},
        {{"solve", "fixture.product", "--for", "force", "mass"}, "'mass' is not NAME=VALUE (fixture.product takes mass, acceleration)"},
        {{"solve", "fixture.product", "--for", "force", "=2"}, "'=2' is not NAME=VALUE (fixture.product takes mass, acceleration)"},
        {{"solve", "fixture.product", "--for", "force", "mass=abc"}, "the value of mass, 'abc', is not a number"},
        {{"solve", "fixture.product", "--for", "force", "mass=1,5"}, "the value of mass, '1,5', is not a number"},
        {{"solve", "fixture.product", "--for", "force", "mass="}, "the value of mass, '', is not a number"},
        {{"solve", "fixture.product", "--for", "force", "mass=nan"}, "the value of mass, 'nan', is not a number"},
        {{"solve", "fixture.product", "--for", "force", "mass=1e999"}, "the value of mass, '1e999', is out of range of a double"},
        {{"solve", "fixture.product", "--for", "force", "mass=-2e-999"}, "the value of mass, '-2e-999', is out of range of a double"},
        {{"solve", "fixture.wave", "wavelength=2", "count=3"}, "count is not used with these values"},
    };
    for (const Case& c : cases) {
        const auto a = answer(c.arguments);
        ASSERT_TRUE(a) << c.fault;
        EXPECT_EQ(a->status, 2) << c.fault;
        EXPECT_EQ(a->output, "") << c.fault;
        EXPECT_EQ(a->errors, "solvarium: " + c.fault + "\n" + kTry);
    }
}

// Values worked out by hand: 2 × −9.8 = −19.6; 10 / 2 = 5; 10 / 4 = 2.5;
// 3e8 / 2 = 1.5e8; 2 / 3e8 = 6.667e-9; 1 × 3 = 3; 3e8 / 50 = 6e6; 60 / 3e8 = 2e-7.
TEST(CommandLine, SolveWritesTheResultLinesAsTheScreenDoesOrTheSolversRefusal) {
    struct Case {
        std::vector<std::string_view> arguments;
        int status;
        std::string output, errors;
    } cases[] = {
        {{"solve", "fixture.product", "--for", "force", "mass=2", "acceleration=-9.8"}, 0, "Force        : -19.600 Newtons\n", ""},
        {{"solve", "fixture.product", "--for=Mass", "FORCE=10", "a=2"}, 0, "Mass         : 5.000 kg\n", ""},
        {{"solve", "fixture.product", "--for", "a", "F=10", "Mass=4"}, 0, "Acceleration : 2.500 m/s²\n", ""},
        {{"--digits", "5", "solve", "fixture.product", "--for", "force", "m=1.5", "a=2"}, 0, "Force        : 3.00000 Newtons\n", ""},
        {{"solve", "fixture.product", "--digits=0", "--for", "force", "m=1.5", "a=2"}, 0, "Force        : 3.000000 Newtons\n", ""},
        {{"solve", "fixture.product", "--for", "force", "m=2", "a=1e3"}, 0, "Force        : 2.000e+003 Newtons\n", ""},
        {{"solve", "fixture.product", "--for", "mass", "force=10", "a=0"}, 1, "", "Divide by Zero error - Calculation aborted\n"},
        {{"solve", "fixture.wave", "wavelength=2"}, 0, "Frequency = 1.500e+008 cycles/sec\nPeriod    = 6.667e-009 seconds\n", ""},
        {{"solve", "fixture.wave", "λ=1", "count=3"}, 0,
         "Frequency = 3.000e+008 cycles/sec\nPeriod    = 3.333e-009 seconds\nCount λ   = 3.000 m\n", ""},
        {{"solve", "fixture.wave", "--", "lambda=2"}, 0, "Frequency = 1.500e+008 cycles/sec\nPeriod    = 6.667e-009 seconds\n", ""},
        {{"solve", "fixture.wave", "wavelength=100"}, 1, "", "Too long.\n"},
        {{"solve", "fixture.wave", "wavelength=-1"}, 1, "", "Too short.\n"},
        {{"solve", "fixture.wave", "wavelength=7"}, 1, "", "The wavelength must not be seven.\n"},
        {{"solve", "fixture.wave", "wavelength=50"}, 1, "Frequency = 6.000e+006 cycles/sec\n",
         "Divide by Zero error - Calculation aborted\n"},
        {{"solve", "fixture.wave", "wavelength=60"}, 0, "Frequency = out of range cycles/sec\nPeriod    = 2.000e-007 seconds\n", ""},
    };
    for (const Case& c : cases) {
        const auto a = answer(c.arguments);
        ASSERT_TRUE(a) << c.output;
        EXPECT_EQ(a->status, c.status) << c.output << c.errors;
        EXPECT_EQ(a->output, c.output);
        EXPECT_EQ(a->errors, c.errors);
    }
}

TEST(CommandLine, SolveInJsonGivesTheInputsAndTheResultsWithNullForAValueOutOfRange) {
    auto a = answer({"--json", "solve", "fixture.product", "--for", "force", "mass=2", "a=-9.8"});
    ASSERT_TRUE(a);
    EXPECT_EQ(a->output,
              "{\"id\": \"fixture.product\", \"solved_for\": \"force\", \"inputs\": ["
              "{\"name\": \"Mass\", \"symbol\": \"m\", \"value\": 2, \"unit\": \"kg\"}, "
              "{\"name\": \"Acceleration\", \"symbol\": \"a\", \"value\": -9.8, \"unit\": \"m/s²\"}], "
              "\"results\": [{\"label\": \"Force\", \"name\": \"Force\", \"symbol\": \"F\", \"value\": -19.6, "
              "\"unit\": \"N\"}]}\n");
    a = answer({"solve", "--json", "fixture.wave", "wavelength=60"});
    ASSERT_TRUE(a);
    EXPECT_EQ(a->status, 0);
    EXPECT_NE(a->output.find("{\"label\": \"Frequency\", \"name\": \"Frequency\", \"symbol\": \"f\", \"value\": null, "
                             "\"note\": \"out of range\", \"unit\": \"Hz\"}"),
              std::string::npos)
        << a->output;
    EXPECT_NE(a->output.find("\"value\": 2e-07"), std::string::npos) << a->output;
    EXPECT_EQ(a->output.find("\"Count\""), std::string::npos) << "a value not asked is no input";
}

TEST(CommandLine, ListFindsByEveryWordWithToleranceAndSaysWhenNothingIs) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::vector<std::string> ids;
    } cases[] = {
        {{"list"}, {"fixture.product", "fixture.wave", "fixture.field"}},
        {{"list", "doppler"}, {"fixture.wave"}},
        {{"list", "DOPLER", "wave"}, {"fixture.wave"}},
        {{"list", "λ"}, {"fixture.wave"}},
        {{"list", "lambda"}, {"fixture.wave"}},
        {{"list", "fixture", "magnetic"}, {"fixture.field"}},
        {{"list", "acceleration"}, {"fixture.product"}},
    };
    for (const Case& c : cases) {
        const auto a = answer(c.arguments);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->status, 0);
        std::vector<std::string> ids;
        std::istringstream lines(a->output);
        for (std::string line; std::getline(lines, line);) ids.push_back(line.substr(0, line.find(' ')));
        EXPECT_EQ(ids, c.ids) << a->output;
    }
    auto a = answer({"list", "dopler"});
    EXPECT_EQ(a->output, "fixture.wave  FIXTURE TOPIC | Dopler Wave | f = c/λ; T = 1/f\n");
    a = answer({"list", "wave", "zzqx"});
    EXPECT_EQ(a->status, 1);
    EXPECT_EQ(a->errors, "solvarium: no solver holds 'wave zzqx'\n");
    a = answer({"list", "≡"});
    EXPECT_EQ(a->status, 1);
    EXPECT_EQ(a->errors, "solvarium: no solver holds '≡' (≡ cannot be searched)\n");
}

TEST(CommandLine, ShowTellsTheTopicTitleFormulasAndQuantitiesWithUnits) {
    auto a = answer({"show", "fixture.product"});
    ASSERT_TRUE(a);
    EXPECT_EQ(a->output,
              "fixture.product\n"
              "Topic:    FIXTURE TOPIC\n"
              "Title:    Product law\n"
              "Formula:  F = m·a\n"
              "Solves for any one of these (--for NAME):\n"
              "  force         F  N\n"
              "  mass          m  kg\n"
              "  acceleration  a  m/s²  (screen default -9.8)\n");
    a = answer({"show", "fixture.wave"});
    EXPECT_EQ(a->output,
              "fixture.wave\n"
              "Topic:    FIXTURE TOPIC\n"
              "Title:    Dopler Wave\n"
              "Formula:  f = c/λ\n"
              "Formula:  T = 1/f\n"
              "Given:\n"
              "  wavelength  λ  m\n"
              "  count          (no unit)\n"
              "Results:\n"
              "  frequency  f  Hz\n"
              "  period     T  s\n"
              "  length     L  m\n");
    a = answer({"show", "--json", "fixture.field"});
    EXPECT_EQ(a->output,
              "{\"id\": \"fixture.field\", \"topic\": \"FIXTURE TOPIC\", \"title\": \"The magnetic field\", "
              "\"formulas\": [], \"solves_for\": [], \"given\": [], \"results\": [], \"information\": []}\n");
}

}  // namespace
