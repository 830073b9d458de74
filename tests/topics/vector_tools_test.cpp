// The six vector tools, driven by keys: the lines a user reads, the tool
// loop's ways out and its fresh fields.
#include "math_test_support.h"
#include "topic_test_support.h"
#include "topics/vector_tools.h"
#include "winkit/input.h"

namespace {

// Short names for the two colours that the expected lines below use in place of their default.
constexpr MathToolsTest::Colour kBox = &ColourScheme::menu_box;
constexpr MathToolsTest::Colour kError = &ColourScheme::error_message;

// One run of a tool: a value for each field in order, where an empty string is a bare Enter, and
// the lines to be found afterwards. The lines are a selection, so other text on the screen is not
// checked here.
struct ToolCase {
    const char* name;
    void (*tool)();
    std::vector<std::string_view> values;
    std::vector<MathToolsTest::Line> lines;
};

const ToolCase kCases[] = {
    {"polar form on the vertical axis", rect_to_polar, {"0", "5"},
     {{14, 10, "Magnitude   :5.000"}, {15, 10, "Angle       : 90.000 degrees"}, {16, 10, "Angle       : 1.571 rad"}}},
    {"(-1, 1) points up and left", rect_to_polar, {"-1", "1"},
     {{14, 10, "Magnitude   :1.414"}, {15, 10, "Angle       : 135.000 degrees"}, {16, 10, "Angle       : 2.356 rad"}}},
    {"(-1, -1) points down and left", rect_to_polar, {"-1", "-1"},
     {{15, 10, "Angle       : -135.000 degrees"}, {16, 10, "Angle       : -2.356 rad"}}},
    {"a magnitude beyond 100", rect_to_polar, {"150", "200"}, {{14, 10, "Magnitude   :2.500e+002"}}},
    {"no vector", rect_to_polar, {"", ""},
     {{8, 43, "  ", kBox}, {14, 10, "Magnitude   :0.000e+000"}, {15, 10, "Angle       : 0.000e+000 degrees"}}},
    {"2 at 30 degrees", polar_to_rect, {"2", "30"}, {{14, 10, "Rectangular form  :1.73i  1.00j"}}},
    // A magnitude with hundreds of digits in fixed form: written as an exponent, never cut.
    {"a huge magnitude", polar_to_rect, {"1e200", "0"}, {{14, 10, "Rectangular form  :1.00e+200i  0.00e+000j "}}},
    {"two polar vectors", sum_polar_vectors, {"2", "30", "3", "120"},
     {{13, 10, "Vector 1    :1.73i  1.00j"},
      {14, 10, "Vector 2    :-1.50i  2.60j"},
      {15, 10, "Vector sum  :0.23i  3.60j"},
      {17, 10, "Magnitude   :3.606"},
      {18, 10, "Angle       :86.31 degrees"},
      {19, 10, "Angle       :1.51 radians"},
      {20, 10, "Determinant :6.000"}}},
    {"a negative determinant", sum_rect_vectors, {"1", "0", "0", "-0.5"}, {{20, 10, "Determinant :-0.500"}}},
    {"unit vector of (1, -1)", unit_vector, {"1", "-1", "", ""},
     {{12, 10, "Resultant Unit Vector :0.707i + -0.707j + 0.000k + 0.000t"}}},
    {"unit vector of nothing", unit_vector, {"", "", "", ""},
     {{12, 10, "Resultant Unit Vector :0.000i + 0.000j + 0.000k + 0.000t"}}},
    // Perpendicular: the dot product is zero, the angle 90 degrees.
    {"the unit axes i and j", dot_cross_cosine, {"1", "0", "0", "0", "1", "0"},
     {{17, 10, "Scalar result is zero.", kError},
      {18, 10, "Cosine between vectors     :0.000"},
      {19, 10, "Angle between vectors      :90.000 degrees"},
      {21, 10, "Cross product :"},
      {21, 26, " + 1.00k", kBox}}},
    {"A and B", dot_cross_cosine, {"1", "2", "3", "4", "-5", "6"},
     {{17, 10, "Scalar Result (Dot Product):12.000"},
      {18, 10, "Cosine between vectors     :0.365"},
      {19, 10, "Angle between vectors      :68.562 degrees"},
      {21, 26, "27.00i + 6.00j  -13.00k", kBox}}},
    // The cosine rounds to 1.0000000000000002 here.
    {"parallel vectors", dot_cross_cosine, {"1", "1", "7", "0.3", "0.3", "2.1"},
     {{18, 10, "Cosine between vectors     :1.000"}, {19, 10, "Angle between vectors      :0.000 degrees"}}},
    {"opposite vectors", dot_cross_cosine, {"1", "1", "7", "-0.3", "-0.3", "-2.1"},
     {{18, 10, "Cosine between vectors     :-1.000"}, {19, 10, "Angle between vectors      :180.000 degrees"}}},
    // A zero vector: what is zero is its magnitude.
    {"a zero vector A", dot_cross_cosine, {"", "", "", "1", "2", "3"},
     {{17, 10, "Magnitude of A or B is zero.", kError}}},
    {"a zero vector B", dot_cross_cosine, {"1", "2", "3", "", "", ""},
     {{17, 10, "Magnitude of A or B is zero.", kError}}},
    // Neither magnitude is zero although B's square is too small for a double.
    {"B too small to square", dot_cross_cosine, {"1e200", "", "", "1e-200", "", ""},
     {{17, 10, "Scalar Result (Dot Product):1.000"},
      {18, 10, "Cosine between vectors     :1.000"},
      {19, 10, "Angle between vectors      :0.000 degrees"}}},
    {"squares beyond a double", dot_cross_cosine, {"1e160", "", "", "1", "", ""},
     {{17, 10, "Scalar Result (Dot Product):1.000e+160"},
      {18, 10, "Cosine between vectors     :1.000"},
      {19, 10, "Angle between vectors      :0.000 degrees"}}},
    {"a dot product beyond a double", dot_cross_cosine, {"1e200", "1e200", "1e200", "1e200", "1e200", "1e200"},
     {{17, 10, "Scalar Result (Dot Product):out of range"},
      {18, 10, "Cosine between vectors     :1.000"},
      {19, 10, "Angle between vectors      :0.000 degrees"}}},
    {"(1e200, 1e200, 1e200) and (1, 1, 1)", dot_cross_cosine, {"1e200", "1e200", "1e200", "1", "1", "1"},
     {{18, 10, "Cosine between vectors     :1.000"}, {19, 10, "Angle between vectors      :0.000 degrees"}}},
    {"magnitudes beyond their squares", rect_to_polar, {"1e300", "1e300"}, {{14, 10, "Magnitude   :1.414e+300"}}},
    {"magnitudes below their squares", rect_to_polar, {"1e-300", "1e-300"}, {{14, 10, "Magnitude   :1.414e-300"}}},
    {"tiny rect vectors", sum_rect_vectors, {"1e-300", "1e-300", "-1e-300", "2e-300"},
     {{12, 10, "Magnitude (Vector 1) :1.414e-300"},
      {14, 10, "Magnitude (Vector 2) :2.236e-300"},
      {16, 10, "Magnitude (Vector 3) :3.000e-300"},
      {16, 45, "Angle  :90.0 degrees"},
      {19, 10, "Vector Sum  :0.00i  0.00j"}}},
    {"huge polar vectors", sum_polar_vectors, {"1e200", "30", "1e200", "60"}, {{17, 10, "Magnitude   :1.932e+200"}}},
    // 1∠0 and -1∠90: the magnitudes add to nothing, the vectors do not.
    {"magnitudes that add to zero", sum_polar_vectors, {"1", "0", "-1", "90"},
     {{13, 10, "Vector 1    :1.00i  0.00j"},
      {14, 10, "Vector 2    :0.00i  -1.00j"},
      {15, 10, "Vector sum  :1.00i  -1.00j"},
      {17, 10, "Magnitude   :1.414"},
      {18, 10, "Angle       :-45.00 degrees"}}},
    // Right angles are exact: the sum is nothing, pointing nowhere.
    {"opposite polar vectors", sum_polar_vectors, {"1", "0", "1", "180"},
     {{15, 10, "Vector sum  :0.00i  0.00j"},
      {17, 10, "Magnitude   :0.000e+000"},
      {18, 10, "Angle       :0.00 degrees"},
      {19, 10, "Angle       :0.00 radians"},
      {20, 10, "Determinant :0.000e+000"}}},
    {"a right angle back", polar_to_rect, {"1", "-180"}, {{14, 10, "Rectangular form  :-1.00i  0.00j "}}},
    // j is -0.001: written as 0.00, it goes with a plus.
    {"a cross product term rounded to nothing", dot_cross_cosine, {"1", "0", "-0.001", "1", "1", "0"},
     {{21, 26, "0.00i + 0.00j + 1.00k", kBox}}},
};

using VectorTools = MathToolsTest;

// Plays the table above, with every tool in it going through the same steps.
TEST_F(VectorTools, ResultLines) {
    for (const ToolCase& c : kCases) {
        SCOPED_TRACE(c.name);
        for (std::string_view v : c.values) enter({v});
        // The script ends with the tool waiting at its question, so the results are still on the
        // screen when they are read.
        ASSERT_TRUE(run(c.tool).script_ended);
        expect_lines(c.lines);
        // The question on row 23 shows that the pass came to its end, also in the cases with an
        // error line or a zero vector. It is plain ASCII, so its length in bytes is its width on
        // the screen.
        EXPECT_EQ(text_at(23, 14, static_cast<int>(kAnother.size())), kAnother);
        EXPECT_EQ(attr_at(23, 14), colours().menu_box);
    }
}

// The vectors are (3, 4) and (-5, 2). Their sum (-2, 6) is what the screen calls Vector 3, with
// length sqrt(40) = 6.325 at 108.4 degrees, and the determinant is 3 * 2 - 4 * (-5) = 26.
TEST_F(VectorTools, SumOfTwoRectVectorsWholeScreen) {
    enter({"3", "4", "-5", "2"});
    ASSERT_TRUE(run(sum_rect_vectors).script_ended);
    // The texts are given by row and column, several to a row where an angle stands beside a
    // magnitude. Comparing the whole area also catches any text that is not listed.
    EXPECT_EQ(work_area(), work_area_of({
                               {4, 5, "Function: Two 2D vectors are summed and converted from rectangular"},
                               {5, 15, "to polar form.  The determinant is also calculated."},
                               {7, 10, "Horizontal component (vector 1)  :"}, {7, 45, "3"},
                               {8, 10, "Vertical component   (vector 1)  :"}, {8, 45, "4"},
                               {9, 10, "Horizontal component (vector 2)  :"}, {9, 45, "-5"},
                               {10, 10, "Vertical component   (vector 2)  :"}, {10, 45, "2"},
                               {12, 10, "Magnitude (Vector 1) :5.000"}, {12, 45, "Angle  :53.1 degrees"},
                               {13, 45, "Angle  :0.9 radians"},
                               {14, 10, "Magnitude (Vector 2) :5.385"}, {14, 45, "Angle  :158.2 degrees"},
                               {15, 45, "Angle  :2.8 radians"},
                               {16, 10, "Magnitude (Vector 3) :6.325"}, {16, 45, "Angle  :108.4 degrees"},
                               {17, 45, "Angle  :1.9 radians"},
                               {19, 10, "Vector Sum  :-2.00i  6.00j"},
                               {20, 10, "Determinant :26.000"},
                           }));
    // The block above compares text alone, so the colours are sampled here: labels in the text
    // colour, the heading and the typed values in the box colour.
    expect_lines({{4, 5, "Function:", kBox},
                  {7, 10, "Horizontal", &ColourScheme::menu_text},
                  {7, 45, "3", kBox},
                  {12, 10, "Magnitude", &ColourScheme::menu_text},
                  {12, 45, "Angle", &ColourScheme::menu_text}});
}

// Two vectors of no length: the tool writes nothing and asks for another.
TEST_F(VectorTools, SumsOfNothingShowNoResult) {
    // Both sum tools take four fields, so four empty entries make two zero vectors in either of
    // them.
    for (void (*tool)() : {sum_polar_vectors, sum_rect_vectors}) {
        enter({"", "", "", ""});
        ASSERT_TRUE(run(tool).script_ended);
        // Rows 12 to 21 hold the results of both tools. The prompts stand above them and are not
        // part of this check.
        for (int r = 12; r <= 21; ++r) EXPECT_EQ(text_at(r, 1, 78), std::string(78, ' ')) << r << "\n" << screen();
        EXPECT_EQ(text_at(23, 14, static_cast<int>(kAnother.size())), kAnother);
    }
}

// These runs must end because the tool returned, not because the keys ran out, which is why
// returned is checked here and script_ended elsewhere.
TEST_F(VectorTools, EscapeAtAnyFieldAndNoToAnotherLeaveWithTheWorkAreaCleared) {
    // The keys are given raw, since Escape has to come in the middle of the input. The second way
    // fills five of the six fields and leaves at the last; the final one shows that a bare Enter
    // at the question counts as no.
    const struct {
        const char* name;
        void (*tool)();
        std::string keys;
    } ways[] = {
        {"Escape at the first field", rect_to_polar, "\x1b"},
        {"Escape at the last field", dot_cross_cosine, "1\r2\r3\r4\r5\r\x1b"},
        {"Escape after digits", unit_vector, "12\x1b"},
        {"n after the results", polar_to_rect, "2\r30\rn"},
        {"Enter after the results", sum_polar_vectors, "1\r0\r1\r90\r\r"},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        pc.type(w.keys);
        ASSERT_TRUE(run(w.tool).returned);
        EXPECT_TRUE(work_area_clear()) << screen();
    }
}

// The y answers the question after the first result, and the script then ends at the first field
// of the new pass.
TEST_F(VectorTools, AnotherCalculationStartsWithEmptyFields) {
    pc.type("3\r4\ry");
    ASSERT_TRUE(run(rect_to_polar).script_ended);
    // The prompt is 32 characters long, so the 8 blanks that fill it up to 40 cover the place
    // where the old 3 stood.
    EXPECT_EQ(text_at(8, 10, 40), padded("Enter horizontal component (i) :", 40));
    EXPECT_EQ(text_at(9, 10, 40), std::string(40, ' ')) << "the next field comes after this one";
    // The magnitude of the first pass and the question that followed it must both be gone before
    // new values are asked.
    EXPECT_EQ(text_at(14, 10, 20), std::string(20, ' '));
    EXPECT_EQ(row(23).find(kAnother), std::string::npos);
}

// The fields are plain: an empty Enter is zero, with no register recall,
// and F1 takes the field as Enter does.
TEST_F(VectorTools, FieldsRecallNoRegisterAndF1ActsAsEnter) {
    // The register is given a value, so a recall would have something to offer if the field had
    // one.
    registers()[1] = 7.0;
    pc.type("\r");
    ASSERT_TRUE(run(rect_to_polar).script_ended);
    EXPECT_FALSE(screen_contains("Enter Register number"));

    // F1 closes the first field and Enter the second. A magnitude of 5.000 from 3 and 4 shows that
    // both values were taken and that F1 neither dropped the 3 nor skipped a field.
    pc.type("3");
    pc.extended(key::f1);
    pc.type("4\r");
    ASSERT_TRUE(run(rect_to_polar).script_ended);
    expect_lines({{14, 10, "Magnitude   :5.000"}});
    EXPECT_FALSE(screen_contains("Information on"));
}

}  // namespace
