#include <cmath>
#include <limits>
#include <vector>

#include "solver/result_line.h"
#include "support/scripted_test.h"
#include "winkit/screen.h"

namespace {

class ResultLineTest : public ScriptedTest {};

TEST_F(ResultLineTest, FormsByDigitsSettingWithStrictBoundaries) {
    struct Case {
        int digits;
        double value;
        const char* shown;
    } cases[] = {
        {3, 12.3456, "12.346"},        {3, 999.9994, "999.999"},       {3, 1000.0, "1.000e+003"},
        {3, 0.01, "1.000e-002"},       {3, 0.0100001, "0.010"},        {3, -0.5, "-0.500"},
        {3, 0.0, "0.000e+000"},        {3, -0.01, "-1.000e-002"},      {3, -1000.0, "-1.000e+003"},
        {3, -999.9, "-999.900"},       {3, 1e-300, "1.000e-300"},      {7, 3.14159265, "3.1415927"},
        {7, 123456.0, "1.2345600e+005"}, {2, 2e-5, "2.00e-005"},       {2, 999.994, "999.99"},
        {4, 1500.0, "1.5000e+003"},    {5, 0.5, "0.50000"},            {6, 42.0, "42.000000"},
        {1, 1000.0, "1000.000000"},    {1, 0.5, "0.500000"},           {-1, 0.0, "0.000000"},
        {0, 123456.5, "123456.500000"},
    };
    for (const Case& c : cases) {
        program().decimal_digits = c.digits;  // request 1 only reads, so set it directly
        EXPECT_EQ(result_text("x", c.value, " u"), std::string("x ") + c.shown + " u") << c.digits << " " << c.value;
    }
}

TEST_F(ResultLineTest, LabelBlankNumberAndUnitOnTheScreen) {
    show_result(14, 10, 14, "Force        :", 9.81, " Newtons");
    EXPECT_EQ(text_at(14, 10, 28), "Force        : 9.810 Newtons");
    EXPECT_EQ(attr_at(14, 10), 14);
    EXPECT_EQ(attr_at(14, 37), 14);
    show_int_result(23, 14, 3, "Number stored in register #", 4, "");
    EXPECT_EQ(text_at(23, 14, 29), "Number stored in register #4 ");
}

TEST_F(ResultLineTest, NonFiniteValuesAreNamedNotNumbered) {
    for (double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()})
        for (int d : {3, 1}) {
            program().decimal_digits = d;
            EXPECT_EQ(result_text("Force :", v, " N"), "Force : out of range N");
        }
}

// Lines with a format of their own keep it while the number is short, and
// never show a number cut short or the C library's words.
TEST_F(ResultLineTest, FixedDecimalsStayShort) {
    struct Case {
        double value;
        int decimals;
        const char* shown;
    } cases[] = {
        {1.0, 2, "1.00"},        {-0.995, 2, "-0.99"},        {3.0, 4, "3.0000"},
        {123456789.0, 2, "123456789.00"},  {1234567890.0, 2, "1.23e+009"},  {-1e300, 4, "-1.0000e+300"},
        {std::numeric_limits<double>::quiet_NaN(), 2, "out of range"},
        {std::numeric_limits<double>::infinity(), 4, "out of range"},
    };
    for (const Case& c : cases) EXPECT_EQ(fixed_decimals(c.value, c.decimals), c.shown) << c.value;
}

// A pattern of several values that does not fit has every fixed conversion
// in exponent form; "%%" is no conversion.
TEST_F(ResultLineTest, FittedPatternsOfSeveralValues) {
    struct Case {
        const char* pattern;
        std::vector<double> values;
        const char* shown;  // in 20 cells
    } cases[] = {
        {"%.2lf + %.2lfi", {1.5, 2.25}, "1.50 + 2.25i"},
        {"%.2lf + %.2lfi", {1e30, 2.25}, "1.00e+030 + 2.25e+000i"},
        {"%.1lf%% of %.1lf", {1e30, 2.0}, "1.0e+030% of 2.0e+000"},
    };
    for (const Case& c : cases) EXPECT_EQ(fitted(c.pattern, c.values, 20), c.shown) << c.pattern;
}

// With six plain decimals a huge value would run to a hundred digits; it is
// written in exponent form rather than cut into a wrong number.
TEST_F(ResultLineTest, LongLinesStayInsideTheBufferAndTheScreen) {
    program().decimal_digits = 1;
    EXPECT_EQ(result_text("Energy :", 1e80, " J"), "Energy : 1.000000e+080 J");
    EXPECT_EQ(result_text("Energy :", -1e60, " J"), "Energy : -1.000000e+060 J");
    EXPECT_EQ(result_text("E:", 1e20, " J"), "E: 100000000000000000000.000000 J");  // fits: kept as it is

    const std::string label(90, 'L');
    EXPECT_EQ(text_width(result_text(label, 1.0, " J")), kLineBufferLength);

    decimal_digits(3);
    put_text(12, 0, 7, std::string(80, '.'));
    put_text(13, 0, 7, std::string(80, '.'));
    show_result(12, 65, 7, "Speed :", 12.5, " m/s");
    EXPECT_EQ(text_at(12, 65, 15), "Speed : 12.500.");  // the unit is cut, never the number
    put_text(12, 0, 7, std::string(80, '.'));
    show_result(12, 66, 7, "Speed :", 12.5, " m/s");
    EXPECT_EQ(text_at(12, 66, 14), "Speed : ».....") << "no room for 12.500 inside the frame: the mark instead";
    put_text(12, 0, 7, std::string(80, '.'));
    show_result(12, 70, 7, "Speed :", 12.5, " m/s");
    EXPECT_EQ(text_at(12, 70, 10), "Speed : ».");  // no room for 12.500: no number at all
    put_text(12, 0, 7, std::string(80, '.'));
    show_result(12, 62, 7, "Speed :", 12.5, " m/s");
    EXPECT_EQ(text_at(12, 62, 18), "Speed : 12.500 m».");  // the unit cut with the mark
    EXPECT_EQ(row(13), std::string(80, '.'));  // nothing wrapped onto the next row
}

// The frame's right side stands in column 79: no line reaches it, however
// long the plain form makes it, and a shorter line after it leaves no stray cell.
TEST_F(ResultLineTest, LinesEndInsideTheFrame) {
    program().decimal_digits = 1;
    for (const int col : {1, 9, 40}) {
        put_text(12, 79, 7, "║");
        show_result(12, col, 7, "Velocity of the second body     :", 123456789012345.0, " metres per second");
        EXPECT_EQ(text_at(12, 79, 1), "║") << col;
        show_result(12, col, 7, "Velocity :", 2.0, " m/s");
        EXPECT_EQ(text_at(12, 79, 1), "║") << col;
        show_int_result(12, col, 7, std::string(90, 'n'), 7, "");
        EXPECT_EQ(text_at(12, 79, 1), "║") << col;
    }
}

TEST_F(ResultLineTest, DigitsRequestsReadAndSet) {
    EXPECT_EQ(decimal_digits(1), 3);
    EXPECT_EQ(decimal_digits(5), 5);
    EXPECT_EQ(decimal_digits(1), 5);
}

TEST_F(ResultLineTest, DigitsMenuSetsRemembersAndRestores) {
    put_text(10, 30, 7, "underneath the menu");
    pc.extended(80);  // Down: from " 2 " to " 4 "
    pc.type("\r");
    int got = 0;
    EXPECT_TRUE(run([&] { got = decimal_digits(0); }).returned);
    EXPECT_EQ(got, 4);
    EXPECT_EQ(decimal_digits(1), 4);
    EXPECT_EQ(text_at(23, 14, 44), "Digits to the right of decimal changed to: 4");
    EXPECT_EQ(attr_at(23, 14), colours().menu_box);
    EXPECT_EQ(text_at(10, 30, 19), "underneath the menu");
    EXPECT_FALSE(screen_contains("SELECT"));

    // Opened again, the last choice is highlighted; the box stands at (8, 32).
    run([&] { decimal_digits(0); });
    EXPECT_TRUE(text_at(8, 32, 13).find("SELECT") != std::string::npos) << screen();
    EXPECT_EQ(text_at(8, 32, 1), "╔");
    EXPECT_EQ(text_at(9, 34, 7), " 2   3 ");
    EXPECT_EQ(attr_at(10, 35), colours().selected_text);
    EXPECT_EQ(attr_at(9, 35), colours().menu_text);
}

TEST_F(ResultLineTest, LeavingTheDigitsMenuGivesOneOrMinusOne) {
    pc.key(27);
    EXPECT_TRUE(run([] { EXPECT_EQ(decimal_digits(0), 1); }).returned);
    EXPECT_EQ(text_at(23, 14, 44), "Digits to the right of decimal changed to: 1");
    EXPECT_EQ(result_text("x", 1000.0, ""), "x 1000.000000");
    run([&] { decimal_digits(0); });
    EXPECT_EQ(attr_at(9, 35), colours().selected_text);  // after Escape: the first item

    pc.extended(59);
    EXPECT_TRUE(run([] { EXPECT_EQ(decimal_digits(0), -1); }).returned);
    EXPECT_EQ(text_at(23, 14, 45), "Digits to the right of decimal changed to: -1");
}

}  // namespace
