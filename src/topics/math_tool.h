// The tool loop of the mathematics tools: a tool is its headings, its plain
// entry fields, a computation from the values entered to its results, and the
// lines that show those results. A pass clears the work area, asks every
// field, computes, writes its lines and asks whether to do another one.
// The tools read their fields straight from the entry field: no register
// recall, no register save, no information screen.
#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "solver/description.h"

namespace math_tool {

using solver::Colour;
using solver::Values;
using ShownWhen = bool (*)(const Values&);

// A label and, at field_col on the same row, a plain entry field: nothing
// typed gives 0.0, F1 ends the entry like Enter, Escape leaves the tool. A
// field with a label after it on its row holds what it can up to last_col.
constexpr solver::Prompt field(int row, int col, std::string_view label, int field_col, std::size_t slot,
                               int last_col = 78) {
    return {.row = row, .col = col, .text = label, .unit = "", .slot = slot,
            .given = solver::DefaultField{field_col, 0.0, "", solver::DefaultWhen::zero_or_empty, last_col}};
}

enum class LineForm {
    text,        // the pattern, its conversions filled with the slots' results in turn
    math_value,  // the label, then the first slot's result as show_math_value writes it
    result,      // the label, the first slot's result and the unit as show_result writes them
};

struct ToolLine {
    int row;
    int col;
    std::string_view text = {};  // the pattern, or the label
    LineForm form = LineForm::text;
    std::array<std::size_t, 4> slots = {};
    std::string_view unit = {};
    Colour colour = &ColourScheme::menu_text;
    ShownWhen shown_when = nullptr;  // written only when this holds for the results
    // A text the tool puts together itself, written in place of the pattern.
    std::string (*assembled)(const Values&) = nullptr;
};

// The lines of the three forms, as a tool's table writes them.
constexpr ToolLine text_line(int row, int col, std::string_view pattern, std::array<std::size_t, 4> slots = {},
                             ShownWhen when = nullptr) {
    return {.row = row, .col = col, .text = pattern, .slots = slots, .shown_when = when};
}
constexpr ToolLine value_line(int row, int col, std::string_view label, std::size_t slot, ShownWhen when = nullptr) {
    return {.row = row, .col = col, .text = label, .form = LineForm::math_value, .slots = {slot}, .shown_when = when};
}
constexpr ToolLine result_line(int row, int col, std::string_view label, std::size_t slot, std::string_view unit) {
    return {.row = row, .col = col, .text = label, .form = LineForm::result, .slots = {slot}, .unit = unit};
}

struct MathTool {
    std::span<const solver::Heading> headings;
    std::span<const solver::Prompt> fields;
    Values (*compute)(const Values& entered);
    std::span<const ToolLine> lines;
};

// A tool's computation as a solver formula, for the catalogue: the results
// in the slots the tool's lines read.
template <Values (*Compute)(const Values&)>
solver::Solved tool_formula(std::size_t, const Values& x) {
    return solver::Solved{.results = Compute(x)};
}

// A tool as the catalogue reads it: no screen, only what it is and its formula.
constexpr solver::Description described_tool(std::string_view id, std::string_view title,
                                             std::span<const std::string_view> formulas,
                                             std::span<const solver::Named> entries,
                                             std::span<const solver::Named> results, solver::Formula formula) {
    return {.subject = title, .formula = formula, .id = id, .title = title, .formulas = formulas,
            .inputs = entries, .outputs = results};
}

// The tool loop: each pass clears the work area, writes the headings, asks
// every field in turn and hands the values entered to show; then it asks
// whether to do another calculation. Escape in a field or a "no" ends it,
// with the work area cleared. The tools with a flow of their own bring
// their own show.
void run_tool_loop(std::span<const solver::Heading> headings, std::span<const solver::Prompt> fields,
                   const std::function<void(const Values&)>& show);

// A tool of lines over a computation, on the tool loop.
void run_math_tool(const MathTool& tool);

}  // namespace math_tool
