// The vector tools as tables on the tool loop, over the computations of
// vector_formulas.h.
#include "topics/vector_tools.h"

#include "topics/math_tool.h"
#include "topics/vector_formulas.h"

namespace vectors {

namespace {

using math_tool::field;
using math_tool::MathTool;
using math_tool::result_line;
using math_tool::text_line;
using math_tool::ToolLine;
using math_tool::value_line;
using solver::Heading;

constexpr int kColumn = 10;
constexpr solver::Colour kErrorColour = &ColourScheme::error_message;

constexpr Heading kRectToPolarHeadings[] = {{4, kColumn, "Conversion of rectangular to polar form."}};
constexpr solver::Prompt kRectToPolarFields[] = {
    field(8, kColumn, "Enter horizontal component (i) :", 43, polar::i),
    field(9, kColumn, "Enter vertical component   (j) :", 43, polar::j),
};
constexpr ToolLine kRectToPolarLines[] = {
    value_line(14, kColumn, "Magnitude   :", polar::magnitude),
    result_line(15, kColumn, "Angle       :", polar::degrees, " degrees"),
    result_line(16, kColumn, "Angle       :", polar::radians, " rad"),
};
constexpr MathTool kRectToPolar{kRectToPolarHeadings, kRectToPolarFields, to_polar, kRectToPolarLines};

constexpr Heading kPolarToRectHeadings[] = {{4, kColumn, "Conversion from polar to rectangular form."}};
constexpr solver::Prompt kPolarToRectFields[] = {
    field(8, kColumn, "Enter Magnitude             :", 40, rect::magnitude),
    field(9, kColumn, "Enter angle (in degrees)    :", 40, rect::angle),
};
constexpr ToolLine kPolarToRectLines[] = {
    text_line(14, kColumn, "Rectangular form  :%.2lfi  %.2lfj", {rect::i, rect::j}),
};
constexpr MathTool kPolarToRect{kPolarToRectHeadings, kPolarToRectFields, to_rectangular, kPolarToRectLines};

constexpr Heading kPolarSumHeadings[] = {
    {4, kColumn, "The sum of two polar equations converted to rectangular"},
    {5, kColumn, "form a polar/rect sum. The determinant is also found."},
};
constexpr solver::Prompt kPolarSumFields[] = {
    field(8, kColumn, "Enter Magnitude (vector 1)  :", 40, polar_sum::m1),
    field(9, kColumn, "Enter angle (in degrees)    :", 40, polar_sum::a1),
    field(10, kColumn, "Enter Magnitude (vector 2)  :", 40, polar_sum::m2),
    field(11, kColumn, "Enter angle (in degrees)    :", 40, polar_sum::a2),
};
// Two vectors without length have no sum worth showing.
bool has_polar_sum(const Values& r) { return r[polar_sum::given] != 0.0; }
constexpr ToolLine kPolarSumLines[] = {
    text_line(13, kColumn, "Vector 1    :%.2lfi  %.2lfj", {polar_sum::first_x, polar_sum::first_y}, has_polar_sum),
    text_line(14, kColumn, "Vector 2    :%.2lfi  %.2lfj", {polar_sum::second_x, polar_sum::second_y}, has_polar_sum),
    text_line(15, kColumn, "Vector sum  :%.2lfi  %.2lfj", {polar_sum::sum_x, polar_sum::sum_y}, has_polar_sum),
    value_line(17, kColumn, "Magnitude   :", polar_sum::magnitude, has_polar_sum),
    text_line(18, kColumn, "Angle       :%.2lf degrees", {polar_sum::degrees}, has_polar_sum),
    text_line(19, kColumn, "Angle       :%.2lf radians", {polar_sum::radians}, has_polar_sum),
    value_line(20, kColumn, "Determinant :", polar_sum::determinant, has_polar_sum),
};
constexpr MathTool kPolarSum{kPolarSumHeadings, kPolarSumFields, sum_of_polar, kPolarSumLines};

constexpr Heading kRectSumHeadings[] = {
    {4, 5, "Function: Two 2D vectors are summed and converted from rectangular"},
    {5, 15, "to polar form.  The determinant is also calculated."},
};
constexpr solver::Prompt kRectSumFields[] = {
    field(7, kColumn, "Horizontal component (vector 1)  :", 45, rect_sum::first_x),
    field(8, kColumn, "Vertical component   (vector 1)  :", 45, rect_sum::first_y),
    field(9, kColumn, "Horizontal component (vector 2)  :", 45, rect_sum::second_x),
    field(10, kColumn, "Vertical component   (vector 2)  :", 45, rect_sum::second_y),
};
bool has_rect_sum(const Values& r) { return r[rect_sum::m2] + r[rect_sum::m1] != 0.0; }
constexpr int kAngleColumn = 45;
constexpr ToolLine kRectSumLines[] = {
    value_line(12, kColumn, "Magnitude (Vector 1) :", rect_sum::m1, has_rect_sum),
    text_line(12, kAngleColumn, "Angle  :%.1lf degrees", {rect_sum::degrees1}, has_rect_sum),
    text_line(13, kAngleColumn, "Angle  :%.1lf radians", {rect_sum::radians1}, has_rect_sum),
    value_line(14, kColumn, "Magnitude (Vector 2) :", rect_sum::m2, has_rect_sum),
    text_line(14, kAngleColumn, "Angle  :%.1lf degrees", {rect_sum::degrees2}, has_rect_sum),
    text_line(15, kAngleColumn, "Angle  :%.1lf radians", {rect_sum::radians2}, has_rect_sum),
    value_line(16, kColumn, "Magnitude (Vector 3) :", rect_sum::m3, has_rect_sum),
    text_line(16, kAngleColumn, "Angle  :%.1lf degrees", {rect_sum::degrees3}, has_rect_sum),
    text_line(17, kAngleColumn, "Angle  :%.1lf radians", {rect_sum::radians3}, has_rect_sum),
    text_line(19, kColumn, "Vector Sum  :%.2lfi  %.2lfj", {rect_sum::sum_x, rect_sum::sum_y}, has_rect_sum),
    value_line(20, kColumn, "Determinant :", rect_sum::determinant, has_rect_sum),
};
constexpr MathTool kRectSum{kRectSumHeadings, kRectSumFields, sum_of_rectangular, kRectSumLines};

constexpr Heading kUnitHeadings[] = {{4, kColumn, "Calculation of a the unit vector for up to 4 dimensions."}};
constexpr int kComponentField = 25;
constexpr solver::Prompt kUnitFields[] = {
    field(7, kColumn, "X component  :", kComponentField, unit::x),
    field(8, kColumn, "Y component  :", kComponentField, unit::y),
    field(9, kColumn, "Z component  :", kComponentField, unit::z),
    field(10, kColumn, "t component  :", kComponentField, unit::t),
};
constexpr ToolLine kUnitLines[] = {
    text_line(12, kColumn, "Resultant Unit Vector :%.3lfi + %.3lfj + %.3lfk + %.3lft",
              {unit::x, unit::y, unit::z, unit::t}),
};
constexpr MathTool kUnit{kUnitHeadings, kUnitFields, unit_of, kUnitLines};

constexpr Heading kDotCrossHeadings[] = {
    {4, kColumn, "Calculation of the Dot, Cross and Cosine angle formed"},
    {5, kColumn, "between 2 - 3 dimensional vectors."},
    {7, 20, "-------- Vector A ----------"},
    {12, 20, "------- Vector B ----------"},
};
constexpr solver::Prompt kDotCrossFields[] = {
    field(8, kColumn, "X component  :", kComponentField, dot_cross::ax),
    field(9, kColumn, "Y component  :", kComponentField, dot_cross::ay),
    field(10, kColumn, "Z component  :", kComponentField, dot_cross::az),
    field(13, kColumn, "X component  :", kComponentField, dot_cross::bx),
    field(14, kColumn, "Y component  :", kComponentField, dot_cross::by),
    field(15, kColumn, "Z component  :", kComponentField, dot_cross::bz),
};
// Perpendicular vectors: the dot product is zero, and their angle 90 degrees.
bool dot_is_zero(const Values& r) { return makes_angle(r) && r[dot_cross::dot] == 0.0; }
bool dot_is_shown(const Values& r) { return makes_angle(r) && r[dot_cross::dot] != 0.0; }
bool magnitude_is_zero(const Values& r) { return !makes_angle(r); }
constexpr ToolLine kDotCrossLines[] = {
    text_line(17, kColumn, "Scalar Result (Dot Product):%.3lf", {dot_cross::dot}, dot_is_shown),
    text_line(18, kColumn, "Cosine between vectors     :%.3lf", {dot_cross::cosine}, makes_angle),
    text_line(19, kColumn, "Angle between vectors      :%.3lf degrees", {dot_cross::degrees}, makes_angle),
    {.row = 17, .col = kColumn, .text = "Scalar result is zero.", .colour = kErrorColour, .shown_when = dot_is_zero},
    {.row = 17, .col = kColumn, .text = "Magnitude of A or B is zero.", .colour = kErrorColour,
     .shown_when = magnitude_is_zero},
    text_line(21, kColumn, "Cross product :"),
    {.row = 21, .col = 26, .colour = &ColourScheme::menu_box, .assembled = cross_product_text},
};
constexpr MathTool kDotCross{kDotCrossHeadings, kDotCrossFields, dot_and_cross, kDotCrossLines};

}  // namespace

}  // namespace vectors

void rect_to_polar() { math_tool::run_math_tool(vectors::kRectToPolar); }
void polar_to_rect() { math_tool::run_math_tool(vectors::kPolarToRect); }
void sum_polar_vectors() { math_tool::run_math_tool(vectors::kPolarSum); }
void sum_rect_vectors() { math_tool::run_math_tool(vectors::kRectSum); }
void unit_vector() { math_tool::run_math_tool(vectors::kUnit); }
void dot_cross_cosine() { math_tool::run_math_tool(vectors::kDotCross); }
