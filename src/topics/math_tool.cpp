#include "topics/math_tool.h"

#include "common/program_values.h"
#include "solver/result_line.h"
#include "solver/steps.h"
#include "topics/math_value.h"
#include "winkit/areas.h"
#include "winkit/screen.h"

namespace math_tool {

namespace {

// The fields know no information screen, and a pass ends with the repeat question.
constexpr solver::Description kToolSteps{
    .subject = "", .keys = solver::PromptKeys::any_key_leaves, .ending = solver::kAskAnother};

std::string line_text(const ToolLine& line, const Values& r) {
    if (line.assembled != nullptr) return line.assembled(r);
    // All four slots are read even when the line uses fewer; unused ones default to 0 and simply
    // repeat slot 0.
    const std::array<double, 4> values{r[line.slots[0]], r[line.slots[1]], r[line.slots[2]], r[line.slots[3]]};
    switch (line.form) {
    case LineForm::math_value: return std::string(line.text) + math_value_text(values[0]);
    case LineForm::result: return result_text(line.text, values[0], line.unit);
    case LineForm::text: break;
    }
    return fitted(line.text, values, cells_inside_frame(line.col));
}

void show_lines(std::span<const ToolLine> lines, const Values& results) {
    for (const ToolLine& line : lines)
        if (line.shown_when == nullptr || line.shown_when(results))
            put_text(line.row, line.col, colours().*line.colour,
                     cut_with_mark(line_text(line, results), cells_inside_frame(line.col)));
}

// One pass; false when the user leaves the tool.
bool tool_pass(std::span<const solver::Heading> headings, std::span<const solver::Prompt> fields,
               const std::function<void(const Values&)>& show) {
    clear_work_area();
    solver::draw_headings(headings);
    Values entered{};
    solver::PassPrompts prompts(kToolSteps);
    // Leaving at a field returns before show, so nothing is computed from half-filled entries.
    for (const solver::Prompt& f : fields)
        if (!prompts.ask(f, entered[f.slot])) return false;
    show(entered);
    // end_pass is true when the user is done, hence the negation.
    return !solver::end_pass(kToolSteps, 0.0);
}

}  // namespace

void run_tool_loop(std::span<const solver::Heading> headings, std::span<const solver::Prompt> fields,
                   const std::function<void(const Values&)>& show) {
    while (tool_pass(headings, fields, show)) {
    }
    clear_work_area();
}

void run_math_tool(const MathTool& tool) {
    // Capturing by reference is enough, since the loop finishes before this call returns.
    run_tool_loop(tool.headings, tool.fields,
                  [&tool](const Values& entered) { show_lines(tool.lines, tool.compute(entered)); });
}

}  // namespace math_tool
