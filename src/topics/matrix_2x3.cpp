// Two equations: the reduced matrix, the first variable's value or why
// there is none, the inverse and the determinant.
#include <array>

#include "common/program_values.h"
#include "solver/result_line.h"
#include "solver/steps.h"
#include "topics/math_tool.h"
#include "topics/matrix_display.h"
#include "topics/matrix_formulas.h"
#include "topics/matrix_tools.h"
#include "winkit/screen.h"

namespace matrix {

namespace {

using math_tool::field;
using solver::Heading;

// The values are slots in Values and must keep this order, because solve_2x3 takes the entries row
// by row. The prompts below ask for a13 and a23 last, so the slot, not the order of asking, puts a
// number in its place.
enum : std::size_t { a11, a12, a13, a21, a22, a23 };  // row by row, the right-hand side last

constexpr solver::Colour kCaptionColour = &ColourScheme::menu_text;
constexpr Heading kHeadings[] = {
    {4, solver::kCentred, "Solution of a 2 X 3 Augmented matrix and calculation"},
    {5, solver::kCentred, "of the determinant and inverse of the 2 X 2 portion."},
    {7, 5, "TOP Row    ->", kCaptionColour},
    {10, 5, "SECOND Row ->", kCaptionColour},
    {13, 5, "Augmented  ->", kCaptionColour},
};
constexpr int kLabelCol = 25;
constexpr int kFieldCol = 35;
constexpr solver::Prompt kFields[] = {
    field(7, kLabelCol, "A(11)  :", kFieldCol, a11),  field(8, kLabelCol, "A(12)  :", kFieldCol, a12),
    field(10, kLabelCol, "A(21)  :", kFieldCol, a21), field(11, kLabelCol, "A(22)  :", kFieldCol, a22),
    field(13, kLabelCol, "A(13)  :", kFieldCol, a13), field(14, kLabelCol, "A(23)  :", kFieldCol, a23),
};

// The case messages on row 20 and the determinant on row 21, under the
// entries and the four lines of the no-solution case, left of the inverse box.
constexpr int kMessageRow = 20;
constexpr int kDeterminantRow = 21;
constexpr int kTextCol = 5;
constexpr int kSolutionRow = 15;

// Rows 13 and 14 lie inside the frame and row 15 is its bottom edge. The last inside column is 49
// + 28 = 77, so the entries at 51, 59 and 67 get 7, 7 and 11 cells.
constexpr MatrixBox kFinalBox{12, 49, 2, 28, "> Final Matrix <", 55};
constexpr std::array<int, 3> kFinalCols{51, 59, 67};
// The inside ends at column 51 + 24 = 75, which leaves 11 cells for the entry at 54 and 10 for the
// one at 66.
constexpr MatrixBox kInverseBox{17, 51, 2, 24, "> Inverse Matrix <", 54};
constexpr std::array<int, 2> kInverseCols{54, 66};

// What the tool says of the system where it has no single solution, or a zero one.
constexpr std::string_view kZeroMatrix = "Zero Matrix";
constexpr std::string_view kHomogeneousInfinite = "Homogeneous System with infinite solutions.";
constexpr std::string_view kDependentInfinite = "Dependent System with infinite solutions.";
constexpr std::string_view kHomogeneousUnique = "Homogeneous system with Unique Solution.";
constexpr std::string_view kNoSolution =
    "Problem :Row 2 position A21 and A22\n"
    "         are zero. Zero is not equal\n"
    "         to a non zero number. Hence\n"
    "         there is NO SOLUTION.";

void show_case(const Solved2x3& s) {
    const ColourScheme& c = colours();
    const auto message = [&c](std::string_view text) { put_text(kMessageRow, kTextCol, c.menu_box, text); };
    switch (s.system) {
    case System2x3::zero_matrix: message(kZeroMatrix); break;
    case System2x3::homogeneous_infinite: message(kHomogeneousInfinite); break;
    case System2x3::dependent_infinite: message(kDependentInfinite); break;
    case System2x3::no_solution: solver::write_lines(16, kTextCol, c.error_message, kNoSolution); break;
    case System2x3::unique_homogeneous: message(kHomogeneousUnique); [[fallthrough]];
    case System2x3::unique: {
        const double solution[] = {s.final[0][2]};
        // Left of the final matrix's box, whose bottom edge shares the row.
        put_text(kSolutionRow, kTextCol, c.menu_text,
                 fitted("A11 = %.4lf", solution, kFinalBox.left - 1 - kTextCol));
        break;
    }
    }
}

void show_solution(const Solved2x3& s) {
    show_case(s);
    draw_matrix_box(kFinalBox);
    for (int r = 0; r < 2; ++r) show_matrix_row(kFinalBox, 13 + r, kFinalCols, s.final[r], 2);
    draw_matrix_box(kInverseBox);
    // s.inverse holds numbers even for a singular system, left over from the reduction, so the
    // flag must be tested before they are shown.
    if (s.has_inverse)
        for (int r = 0; r < 2; ++r) show_matrix_row(kInverseBox, 18 + r, kInverseCols, s.inverse[r], 3);
    else
        put_text(18, 55, colours().error_message, "-> No Inverse <-");
    show_result(kDeterminantRow, kTextCol, colours().menu_text, "Determinant is :", s.determinant, "");
}

namespace slot { enum : std::size_t { x1, x2, determinant, i11, i12, i21, i22 }; }  // results

// The two unknowns, the determinant and the inverse; a system without a
// single solution gets the tool's words for it instead.
solver::Solved formula_2x3(std::size_t, const solver::Values& entries) {
    const Solved2x3 s = solve_2x3(entries);
    constexpr solver::Colour kMessageColour = &ColourScheme::menu_box;
    switch (s.system) {
    case System2x3::zero_matrix: return solver::note_line(kZeroMatrix, kMessageColour);
    case System2x3::homogeneous_infinite: return solver::note_line(kHomogeneousInfinite, kMessageColour);
    case System2x3::dependent_infinite: return solver::note_line(kDependentInfinite, kMessageColour);
    case System2x3::no_solution: return solver::error_line(kNoSolution);
    case System2x3::unique_homogeneous:
    case System2x3::unique: break;
    }
    solver::Solved r = solver::answers({s.final[0][2], s.final[1][2], s.determinant, s.inverse[0][0], s.inverse[0][1],
                                        s.inverse[1][0], s.inverse[1][1]});
    if (!s.has_inverse) r.left_out = 1u << slot::i11 | 1u << slot::i12 | 1u << slot::i21 | 1u << slot::i22;
    return r;
}

constexpr std::string_view kFormulas[] = {"a11·x1 + a12·x2 = a13", "a21·x1 + a22·x2 = a23", "det = a11·a22 - a12·a21",
                                          "inverse = [a22 -a12; -a21 a11]/det"};
constexpr solver::Named kEntries[] = {
    {a11, "A11", "a11", solver::kUnitless}, {a12, "A12", "a12", solver::kUnitless},
    {a13, "A13", "a13", solver::kUnitless}, {a21, "A21", "a21", solver::kUnitless},
    {a22, "A22", "a22", solver::kUnitless}, {a23, "A23", "a23", solver::kUnitless},
};
constexpr solver::Named kResults[] = {
    {slot::x1, "First unknown", "x1", solver::kUnitless},
    {slot::x2, "Second unknown", "x2", solver::kUnitless},
    {slot::determinant, "Determinant", "det", solver::kUnitless},
    {slot::i11, "Inverse 11", "i11", solver::kUnitless},
    {slot::i12, "Inverse 12", "i12", solver::kUnitless},
    {slot::i21, "Inverse 21", "i21", solver::kUnitless},
    {slot::i22, "Inverse 22", "i22", solver::kUnitless},
};
constexpr solver::Description kDescribed = math_tool::described_tool(
    "math.matrix-2x3", "2 Dim Square or Aug. Matrix", kFormulas, kEntries, kResults, formula_2x3);

}  // namespace

}  // namespace matrix

const solver::Description& matrix_2x3_described() { return matrix::kDescribed; }

void matrix_2x3() {
    math_tool::run_tool_loop(matrix::kHeadings, matrix::kFields, [](const solver::Values& entries) {
        matrix::show_solution(matrix::solve_2x3(entries));
    });
}
