// The vector tools as tables on the tool loop, over the computations of
// vector_formulas.h.
#include "topics/vector_tools.h"

#include "topics/math_tool.h"
#include "topics/vector_formulas.h"

namespace vectors {

namespace {

using math_tool::described_tool;
using math_tool::field;
using math_tool::MathTool;
using math_tool::tool_formula;
using math_tool::result_line;
using math_tool::text_line;
using math_tool::ToolLine;
using math_tool::value_line;
using solver::Description;
using solver::Heading;
using solver::kUnitless;
using solver::Named;

constexpr int kColumn = 10;
// Names a member of the scheme and not a colour value, so the tables can be constexpr while the
// scheme is filled at run time.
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
constexpr std::string_view kRectToPolarFormulas[] = {"r = √(i² + j²)", "θ = atan(j/i), in the quadrant of (i, j)"};
constexpr Named kRectToPolarInputs[] = {
    {polar::i, "Horizontal component", "i", kUnitless},
    {polar::j, "Vertical component", "j", kUnitless},
};
constexpr Named kRectToPolarOutputs[] = {
    {polar::magnitude, "Magnitude", "r", kUnitless},
    {polar::degrees, "Angle", "θ", "°"},
    {polar::radians, "Angle in radians", "θ", "rad"},
};
constexpr Description kRectToPolarDescribed =
    described_tool("math.rect-to-polar", "Rectangular to Polar (2D)", kRectToPolarFormulas,
                   kRectToPolarInputs, kRectToPolarOutputs, tool_formula<to_polar>);

constexpr Heading kPolarToRectHeadings[] = {{4, kColumn, "Conversion from polar to rectangular form."}};
constexpr solver::Prompt kPolarToRectFields[] = {
    field(8, kColumn, "Enter Magnitude             :", 40, rect::magnitude),
    field(9, kColumn, "Enter angle (in degrees)    :", 40, rect::angle),
};
constexpr ToolLine kPolarToRectLines[] = {
    text_line(14, kColumn, "Rectangular form  :%.2lfi  %.2lfj", {rect::i, rect::j}),
};
constexpr MathTool kPolarToRect{kPolarToRectHeadings, kPolarToRectFields, to_rectangular, kPolarToRectLines};
constexpr std::string_view kPolarToRectFormulas[] = {"i = r·cos θ", "j = r·sin θ"};
constexpr Named kPolarToRectInputs[] = {
    {rect::magnitude, "Magnitude", "r", kUnitless},
    {rect::angle, "Angle", "θ", "°"},
};
constexpr Named kPolarToRectOutputs[] = {
    {rect::i, "Horizontal component", "i", kUnitless},
    {rect::j, "Vertical component", "j", kUnitless},
};
constexpr Description kPolarToRectDescribed =
    described_tool("math.polar-to-rect", "Polar to Rectangular (2D)", kPolarToRectFormulas,
                   kPolarToRectInputs, kPolarToRectOutputs, tool_formula<to_rectangular>);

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
constexpr std::string_view kPolarSumFormulas[] = {
    "x1 = m1·cos θ1, y1 = m1·sin θ1, x2 = m2·cos θ2, y2 = m2·sin θ2",
    "sum = (x1 + x2)i + (y1 + y2)j", "|sum| = √(sx² + sy²), θ = atan(sy/sx), in the quadrant of the sum",
    "det = x1·y2 - x2·y1"};
constexpr Named kPolarSumInputs[] = {
    {polar_sum::m1, "Magnitude 1", "m1", kUnitless},
    {polar_sum::a1, "Angle 1", "θ1", "°"},
    {polar_sum::m2, "Magnitude 2", "m2", kUnitless},
    {polar_sum::a2, "Angle 2", "θ2", "°"},
};
constexpr Named kPolarSumOutputs[] = {
    {polar_sum::first_x, "Vector 1 horizontal", "x1", kUnitless},
    {polar_sum::first_y, "Vector 1 vertical", "y1", kUnitless},
    {polar_sum::second_x, "Vector 2 horizontal", "x2", kUnitless},
    {polar_sum::second_y, "Vector 2 vertical", "y2", kUnitless},
    {polar_sum::sum_x, "Sum horizontal", "sx", kUnitless},
    {polar_sum::sum_y, "Sum vertical", "sy", kUnitless},
    {polar_sum::magnitude, "Magnitude", "|sum|", kUnitless},
    {polar_sum::degrees, "Angle", "θ", "°"},
    {polar_sum::radians, "Angle in radians", "θ", "rad"},
    {polar_sum::determinant, "Determinant", "det", kUnitless},
};
constexpr Description kPolarSumDescribed =
    described_tool("math.polar-sum", "Sum of Two Polar Vectors (2D)", kPolarSumFormulas,
                   kPolarSumInputs, kPolarSumOutputs, tool_formula<sum_of_polar>);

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
constexpr std::string_view kRectSumFormulas[] = {
    "|v| = √(x² + y²), θ = atan(y/x), in the quadrant of (x, y), for each vector and the sum",
    "sum = (x1 + x2)i + (y1 + y2)j", "det = x1·y2 - x2·y1"};
constexpr Named kRectSumInputs[] = {
    {rect_sum::first_x, "Horizontal component 1", "x1", kUnitless},
    {rect_sum::first_y, "Vertical component 1", "y1", kUnitless},
    {rect_sum::second_x, "Horizontal component 2", "x2", kUnitless},
    {rect_sum::second_y, "Vertical component 2", "y2", kUnitless},
};
constexpr Named kRectSumOutputs[] = {
    {rect_sum::m1, "Magnitude of vector 1", "|v1|", kUnitless},
    {rect_sum::degrees1, "Angle of vector 1", "θ1", "°"},
    {rect_sum::radians1, "Angle of vector 1 in radians", "θ1", "rad"},
    {rect_sum::m2, "Magnitude of vector 2", "|v2|", kUnitless},
    {rect_sum::degrees2, "Angle of vector 2", "θ2", "°"},
    {rect_sum::radians2, "Angle of vector 2 in radians", "θ2", "rad"},
    {rect_sum::m3, "Magnitude of the sum", "|v3|", kUnitless},
    {rect_sum::degrees3, "Angle of the sum", "θ3", "°"},
    {rect_sum::radians3, "Angle of the sum in radians", "θ3", "rad"},
    {rect_sum::sum_x, "Sum horizontal", "sx", kUnitless},
    {rect_sum::sum_y, "Sum vertical", "sy", kUnitless},
    {rect_sum::determinant, "Determinant", "det", kUnitless},
};
constexpr Description kRectSumDescribed =
    described_tool("math.rect-sum", "Sum of Two Rect Vectors (2D)", kRectSumFormulas,
                   kRectSumInputs, kRectSumOutputs, tool_formula<sum_of_rectangular>);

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
constexpr std::string_view kUnitFormulas[] = {"u = v/|v|", "|v| = √(x² + y² + z² + t²)"};
constexpr Named kUnitInputs[] = {
    {unit::x, "X component", "x", kUnitless},
    {unit::y, "Y component", "y", kUnitless},
    {unit::z, "Z component", "z", kUnitless},
    {unit::t, "T component", "t", kUnitless},
};
constexpr Named kUnitOutputs[] = {
    {unit::x, "Unit vector x", "ux", kUnitless},
    {unit::y, "Unit vector y", "uy", kUnitless},
    {unit::z, "Unit vector z", "uz", kUnitless},
    {unit::t, "Unit vector t", "ut", kUnitless},
};
constexpr Description kUnitDescribed =
    described_tool("math.unit-vector", "Calculate Unit Vector", kUnitFormulas,
                   kUnitInputs, kUnitOutputs, tool_formula<unit_of>);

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
constexpr std::string_view kDotCrossFormulas[] = {
    "A·B = ax·bx + ay·by + az·bz", "cos θ = A·B/(|A|·|B|)",
    "A × B = (ay·bz - az·by)i + (az·bx - ax·bz)j + (ax·by - ay·bx)k"};
constexpr Named kDotCrossInputs[] = {
    {dot_cross::ax, "A x component", "ax", kUnitless}, {dot_cross::ay, "A y component", "ay", kUnitless},
    {dot_cross::az, "A z component", "az", kUnitless}, {dot_cross::bx, "B x component", "bx", kUnitless},
    {dot_cross::by, "B y component", "by", kUnitless}, {dot_cross::bz, "B z component", "bz", kUnitless},
};
constexpr Named kDotCrossOutputs[] = {
    {dot_cross::dot, "Dot product", "A·B", kUnitless},
    {dot_cross::cosine, "Cosine between vectors", "cos θ", kUnitless},
    {dot_cross::degrees, "Angle between vectors", "θ", "°"},
    {dot_cross::i, "Cross product i", "(A × B)i", kUnitless},
    {dot_cross::j, "Cross product j", "(A × B)j", kUnitless},
    {dot_cross::k, "Cross product k", "(A × B)k", kUnitless},
};
// The cosine and the angle only where the vectors make one, as the tool shows them.
solver::Solved dot_cross_formula(std::size_t, const Values& x) {
    solver::Solved s{.results = dot_and_cross(x)};
    if (!makes_angle(s.results)) s.left_out = 1u << dot_cross::cosine | 1u << dot_cross::degrees;
    return s;
}
constexpr Description kDotCrossDescribed =
    described_tool("math.dot-cross", "(3D) Dot, Cross and Cosine", kDotCrossFormulas,
                   kDotCrossInputs, kDotCrossOutputs, dot_cross_formula);

}  // namespace

}  // namespace vectors

// The tables have internal linkage, so other sources reach them through these global functions.
void rect_to_polar() { math_tool::run_math_tool(vectors::kRectToPolar); }
void polar_to_rect() { math_tool::run_math_tool(vectors::kPolarToRect); }
void sum_polar_vectors() { math_tool::run_math_tool(vectors::kPolarSum); }
void sum_rect_vectors() { math_tool::run_math_tool(vectors::kRectSum); }
void unit_vector() { math_tool::run_math_tool(vectors::kUnit); }
void dot_cross_cosine() { math_tool::run_math_tool(vectors::kDotCross); }

const solver::Description& rect_to_polar_described() { return vectors::kRectToPolarDescribed; }
const solver::Description& polar_to_rect_described() { return vectors::kPolarToRectDescribed; }
const solver::Description& sum_polar_vectors_described() { return vectors::kPolarSumDescribed; }
const solver::Description& sum_rect_vectors_described() { return vectors::kRectSumDescribed; }
const solver::Description& unit_vector_described() { return vectors::kUnitDescribed; }
const solver::Description& dot_cross_cosine_described() { return vectors::kDotCrossDescribed; }
