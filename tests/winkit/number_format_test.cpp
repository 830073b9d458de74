#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>

#include "common/number_format.h"
#include "support/scripted_test.h"
#include "winkit/entry.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class NumberFormatTest : public ScriptedTest {
protected:
    NumberFormatTest() {
        // Copied into a string, because the pointer from getenv may go stale once setenv changes
        // the variable.
        if (const char* path = std::getenv("LOCPATH")) old_locpath_ = path;
    }
    ~NumberFormatTest() override {
        std::setlocale(LC_NUMERIC, "C");
        if (old_locpath_) ::setenv("LOCPATH", old_locpath_->c_str(), 1);
        else ::unsetenv("LOCPATH");
    }

    // Switches LC_NUMERIC to a locale whose decimal separator is a comma: an
    // installed one, or else one built here with localedef. False when this
    // system has neither.
    bool use_comma_locale() {
        // The same locale goes by different names on different systems, so several spellings are
        // tried before anything is built.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "nl_NL.UTF-8", "ru_RU.UTF-8"})
            if (take(name)) return true;
        const std::filesystem::path dir = pc.working_directory() / "locales";
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "comma.src") << "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\n"
                                            "grouping 3;3\nEND LC_NUMERIC\n";
        const std::string build = "localedef -c -i '" + (dir / "comma.src").string() + "' -f UTF-8 '" +
                                  (dir / "comma").string() + "' >/dev/null 2>&1";
        // The exit status decides nothing, since localedef can report failure over mere warnings.
        // Whether the locale can be used is settled by take() below.
        [[maybe_unused]] const int status = std::system(build.c_str());  // warns about the categories left out
        ::setenv("LOCPATH", dir.c_str(), 1);
        return take("comma");
    }

private:
    // Empty when LOCPATH was not set at all, which the destructor must tell apart from a set but
    // empty value: the first is unset again, the second restored.
    std::optional<std::string> old_locpath_;

    // Tries one locale and keeps it only if its separator is a comma. A locale that loads with
    // another separator is dropped for "C", so a false result leaves no rejected locale in force.
    static bool take(const char* name) {
        if (!std::setlocale(LC_NUMERIC, name)) return false;
        if (std::string(std::localeconv()->decimal_point) == ",") return true;
        std::setlocale(LC_NUMERIC, "C");
        return false;
    }
};

TEST_F(NumberFormatTest, ExponentsAlwaysHaveASignAndThreeDigits) {
    struct Case {
        const char* format;
        double value;
        const char* text;
    } cases[] = {
        {"%e", 1500.0, "1.500000e+003"},      {"%.3e", 0.0, "0.000e+000"},        {"%.2e", 2e-5, "2.00e-005"},
        {"%.3e", -1.5e-300, "-1.500e-300"},   {"%E", 1e100, "1.000000E+100"},     {"%g", 1e-5, "1e-005"},
        {"%G", 1e20, "1E+020"},               {"%g", 0.5, "0.5"},                 {"%.7e", 123456.0, "1.2345600e+005"},
        {"%2.3e", 1.5, "1.500e+000"},         {"%lf", 1000.0, "1000.000000"},     {"%1.3lf", 12.3456, "12.346"},
        {"%+.1e", 5.0, "+5.0e+000"},          {"%.0e", 5.0, "5e+000"},            {"%#.0e", 5.0, "5.e+000"},
        // A width counts the third exponent digit, as on the PC.
        {"%12.3e|", 1.5, "  1.500e+000|"},    {"%-12.3e|", 1.5, "1.500e+000  |"}, {"%012.3e", -1.5, "-01.500e+000"},
        {"%10.3e|", 1.5, "1.500e+000|"},
    };
    // For the widths: 1.5 as %.3e is 1.500e+000, ten characters, so %12.3e adds two blanks and
    // %10.3e adds none.
    for (const Case& c : cases) EXPECT_EQ(c_format(c.format, c.value), c.text) << c.format << " " << c.value;
}

// A number written as nothing but zeros has no minus sign, whether it is -0
// or a small negative rounded away; the flags' sign place stays.
TEST_F(NumberFormatTest, NoNumberIsWrittenAsANegativeZero) {
    struct Case {
        const char* format;
        double value;
        const char* text;
    } cases[] = {
        {"%.3e", -0.0, "0.000e+000"},    {"%e  ", -0.0, "0.000000e+000  "}, {"%2.3e", -0.0, "0.000e+000"},
        {"%.2lf", -0.0, "0.00"},         {"%.2lf", -0.004, "0.00"},         {"%1.3lf", -0.0004, "0.000"},
        {"%lf", -1e-9, "0.000000"},      {"%.0f", -0.4, "0"},               {"%g", -0.0, "0"},
        {"%+.2f", -0.001, "+0.00"},      {"% .1f", -0.01, " 0.0"},          {"%7.2f|", -0.001, "   0.00|"},
        {"%07.2f", -0.001, "0000.00"},   {"%-6.1f|", -0.0, "0.0   |"},      {"%a", -0.0, "0x0p+0"},
        // Negative numbers that show a digit keep their sign.
        {"%.2f", -0.006, "-0.01"},       {"%.3e", -1e-300, "-1.000e-300"},  {"%a", -1.0, "-0x1p+0"},
        {"%g", -1e-5, "-1e-005"},        {"%.1f", -10.0, "-10.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(c_format(c.format, c.value), c.text) << c.format << " " << c.value;
    EXPECT_EQ(c_format("1)   %.2lf + %.2lfi", -0.0, 1.0), "1)   0.00 + 1.00i");
    EXPECT_EQ(c_format("#%d = %2.3e", 3, -0.0), "#3 = 0.000e+000");
}

TEST_F(NumberFormatTest, ValuesThatAreNotFiniteGetTheOneWording) {
    const std::string word = kNotFiniteText;
    for (const char* format : {"%e", "%.3e", "%2.3e", "%f", "%1.7lf", "%g", "%E", "%012.3e"})
        for (double v : {kInf, -kInf, kNaN, -kNaN}) EXPECT_EQ(c_format(format, v), word) << format << " " << v;
    EXPECT_EQ(c_format("%Le", static_cast<long double>(kInf)), word);
    // The wording is padded like ordinary text: three blanks fill a width of 15, so it must be 12
    // characters long.
    EXPECT_EQ(c_format("%15e|", kNaN), "   " + word + "|");
    EXPECT_EQ(c_format("#%d = %2.3e", 3, kNaN), "#3 = " + word);
    EXPECT_EQ(c_format("%s %1.3lf%s", "Force :", -kInf, " N"), "Force : " + word + " N");
}

TEST_F(NumberFormatTest, OtherConversionsAreTheCLibrarysOwn) {
    // Each * takes its width or precision from the arguments: 4 and 7 give "   7", 3 and 8 give "8
    // ", 2 and 2.5 give "2.50".
    EXPECT_EQ(c_format("%*d|%-*d|%.*f|%5s|%c|%u|%x|%%|%ld|%03d", 4, 7, 3, 8, 2, 2.5, "ab", 'Z', 42u, 255,
                       123456789012L, 5),
              "   7|8  |2.50|   ab|Z|42|ff|%|123456789012|005");
    EXPECT_EQ(c_format("%d %d %d %d %d %d %d \n", 1, 14, 48, 3, 12, 132, 10), "1 14 48 3 12 132 10 \n");
    EXPECT_EQ(c_format("no conversions"), "no conversions");
}

// The entry fields' table covers the reading rules; these are the forms
// the C library would read but atof's rules do not.
TEST_F(NumberFormatTest, ReadingTakesOnlyTheDecimalForm) {
    for (const char* text : {"nan", "inf", "infinity", "0x1p3", "  -nan"}) EXPECT_EQ(c_atof(text), 0.0) << text;
    // Reading stops at the x, so only the leading 0 counts and the result is not 16.
    EXPECT_DOUBLE_EQ(c_atof("0x10"), 0.0);
    // The leading tab is skipped and the trailing minus ends the number.
    EXPECT_DOUBLE_EQ(c_atof("\t1e5-"), 1e5);
    EXPECT_EQ(number_prefix_length("-2e-1x"), 5u);
    EXPECT_EQ(number_prefix_length(" 1"), 0u) << "blanks are the reader's to skip";
}

// The screens and the files always use a decimal point, whatever the user's
// locale says.
TEST_F(NumberFormatTest, ALocaleWithADecimalCommaChangesNothing) {
    if (!use_comma_locale()) GTEST_SKIP() << "no locale with a decimal comma is installed, and none could be built";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    // Without this check the expectations below could pass simply because the comma locale never
    // took effect.
    ASSERT_STREQ(probe, "1,5") << "the locale is in force for the C library";

    EXPECT_EQ(c_format("%.3f|%.3e|%g|%lf", 1.5, 1500.0, 0.25, 2.0), "1.500|1.500e+003|0.25|2.000000");
    EXPECT_DOUBLE_EQ(c_atof("1.5"), 1.5);
    // The comma ends the number even while the locale calls it the decimal separator, so only the
    // 1 is read.
    EXPECT_DOUBLE_EQ(c_atof("1,5"), 1.0);
    EXPECT_DOUBLE_EQ(text_to_double("-2.25e1"), -22.5);
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    EXPECT_STREQ(probe, "1,5") << "formatting leaves the program's locale as it was";
}

}  // namespace
