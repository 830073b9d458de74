// Three equations: the row echelon and reduced forms, the determinant of the
// coefficients and their inverse.
#include <array>

#include "common/program_values.h"
#include "topics/math_tool.h"
#include "topics/math_value.h"
#include "topics/matrix_display.h"
#include "topics/matrix_formulas.h"
#include "topics/matrix_tools.h"
#include "winkit/screen.h"

namespace matrix {

namespace {

constexpr solver::Heading kHeadings[] = {
    {4, 5, "Solution of a 3 X 4 matrix and determinant."},
    {6, 25, "-> ENTER MATRIX ELEMENTS <-"},
};

// Rows 8 to 10 hold the matrix rows, four labels each, the field seven
// columns right of its label and ending a blank before the next label.
constexpr std::string_view kLabels[] = {"A11  :", "A12  :", "A13  :", "A14  :", "A21  :", "A22  :",
                                        "A23  :", "A24  :", "A31  :", "A32  :", "A33  :", "A34  :"};
constexpr auto kFields = [] {
    std::array<solver::Prompt, 12> fields{};
    for (std::size_t n = 0; n < fields.size(); ++n) {
        const int row = 8 + static_cast<int>(n / 4), label_col = 10 + 15 * static_cast<int>(n % 4);
        const int last_col = n % 4 == 3 ? 78 : label_col + 15 - 2;
        fields[n] = math_tool::field(row, label_col, kLabels[n], label_col + 7, n, last_col);
    }
    return fields;
}();

// The echelon and reduced boxes stand side by side on rows 12 to 16, and the inverse box starts on
// row 17 right under the second. With entries 7 columns apart, a number has 6 cells, but the last
// in a row has 8.
constexpr MatrixBox kEchelonBox{12, 4, 3, 30, "> Row Echelon Form <", 10};
constexpr std::array<int, 4> kEchelonCols{6, 13, 20, 27};
constexpr MatrixBox kReducedBox{12, 43, 3, 31, "> Reduced Row Echelon Form <", 46};
constexpr std::array<int, 4> kReducedCols{46, 53, 60, 67};
constexpr MatrixBox kInverseBox{17, 43, 3, 31, "> Inverse Matrix <", 50};
constexpr std::array<int, 3> kInverseCols{47, 55, 63};

void show_reduction(const Reduced3x4& s) {
    draw_matrix_box(kEchelonBox);
    for (int r = 0; r < 3; ++r) show_matrix_row(kEchelonBox, 13 + r, kEchelonCols, s.echelon[r], 2);
    draw_matrix_box(kReducedBox);
    for (int r = 0; r < 3; ++r) show_matrix_row(kReducedBox, 13 + r, kReducedCols, s.reduced[r], 2);
    show_math_value(19, 5, colours().menu_text, "Determinant is :", s.determinant);
    draw_matrix_box(kInverseBox);
    if (s.has_inverse)
        for (int r = 0; r < 3; ++r) show_matrix_row(kInverseBox, 18 + r, kInverseCols, s.inverse[r], 2);
    else
        put_text(19, 50, colours().error_message, "NO INVERSE");
}

// The three unknowns where the matrix is regular, and the determinant.
// (The inverse stays the tool's own: nine more results than a solver's
// values hold.)
solver::Solved formula_3x4(std::size_t, const solver::Values& entries) {
    const Reduced3x4 s = reduce_3x4(entries);
    solver::Solved r = solver::answers({s.reduced[0][3], s.reduced[1][3], s.reduced[2][3], s.determinant});
    if (!s.has_inverse) r.left_out = 0b111u;
    return r;
}

constexpr std::string_view kFormulas[] = {
    "a11·x1 + a12·x2 + a13·x3 = a14", "a21·x1 + a22·x2 + a23·x3 = a24", "a31·x1 + a32·x2 + a33·x3 = a34",
    "det = a11·(a22·a33 - a23·a32) - a12·(a21·a33 - a23·a31) + a13·(a21·a32 - a22·a31)"};
constexpr auto kEntries = [] {
    constexpr std::string_view kSymbols[] = {"a11", "a12", "a13", "a14", "a21", "a22",
                                             "a23", "a24", "a31", "a32", "a33", "a34"};
    std::array<solver::Named, 12> entries{};
    for (std::size_t n = 0; n < entries.size(); ++n)
        entries[n] = {n, kLabels[n].substr(0, 3), kSymbols[n], solver::kUnitless};
    return entries;
}();
constexpr solver::Named kResults[] = {
    {0, "First unknown", "x1", solver::kUnitless},
    {1, "Second unknown", "x2", solver::kUnitless},
    {2, "Third unknown", "x3", solver::kUnitless},
    {3, "Determinant", "det", solver::kUnitless},
};
constexpr solver::Description kDescribed = math_tool::described_tool(
    "math.matrix-3x4", "3 Dim Square or Aug. Matrix", kFormulas, kEntries, kResults, formula_3x4);

}  // namespace

}  // namespace matrix

const solver::Description& matrix_3x4_described() { return matrix::kDescribed; }

void matrix_3x4() {
    math_tool::run_tool_loop(matrix::kHeadings, matrix::kFields, [](const solver::Values& entries) {
        matrix::show_reduction(matrix::reduce_3x4(entries));
    });
}
