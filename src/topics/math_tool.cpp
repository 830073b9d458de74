#include "topics/math_tool.h"

#include "common/number_format.h"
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

std::string filled(const std::string& pattern, std::span<const double> v) {
    const auto at = [&v](std::size_t i) { return i < v.size() ? v[i] : 0.0; };
    return c_format(pattern.c_str(), at(0), at(1), at(2), at(3));
}

// The same pattern with its fixed-point conversions ("%.2lf") in exponent form ("%.2e").
std::string exponent_pattern(std::string_view pattern) {
    std::string out(pattern);
    for (std::size_t at = out.find('%'); at != std::string::npos; at = out.find('%', at + 1)) {
        const std::size_t type = out.find_first_not_of("-+ #0123456789.", at + 1);
        if (type != std::string::npos && out.compare(type, 2, "lf") == 0) out.replace(type, 2, "e");
    }
    return out;
}

std::string line_text(const ToolLine& line, const Values& r) {
    if (line.assembled != nullptr) return line.assembled(r);
    const std::array<double, 4> values{r[line.slots[0]], r[line.slots[1]], r[line.slots[2]], r[line.slots[3]]};
    switch (line.form) {
    case LineForm::math_value: return std::string(line.text) + math_value_text(values[0]);
    case LineForm::result: return result_text(line.text, values[0], line.unit);
    case LineForm::text: break;
    }
    return fitted_text(line.text, values, room_from(line.col));
}

void show_lines(std::span<const ToolLine> lines, const Values& results) {
    for (const ToolLine& line : lines)
        if (line.shown_when == nullptr || line.shown_when(results))
            put_text(line.row, line.col, colours().*line.colour,
                     fit_to_cells(line_text(line, results), room_from(line.col)));
}

// One pass; false when the user leaves the tool.
bool tool_pass(std::span<const solver::Heading> headings, std::span<const solver::Prompt> fields,
               const std::function<void(const Values&)>& show) {
    clear_work_area();
    solver::draw_headings(headings);
    Values entered{};
    solver::PassPrompts prompts(kToolSteps);
    for (const solver::Prompt& f : fields)
        if (!prompts.ask(f, entered[f.slot])) return false;
    show(entered);
    return !solver::end_pass(kToolSteps, 0.0);
}

}  // namespace

std::string fitted_text(std::string_view pattern, std::span<const double> values, int room) {
    std::string text = filled(std::string(pattern), values);
    if (text_width(text) > room) text = filled(exponent_pattern(pattern), values);
    return text;
}

void run_tool_loop(std::span<const solver::Heading> headings, std::span<const solver::Prompt> fields,
                   const std::function<void(const Values&)>& show) {
    while (tool_pass(headings, fields, show)) {
    }
    clear_work_area();
}

void run_math_tool(const MathTool& tool) {
    run_tool_loop(tool.headings, tool.fields,
                  [&tool](const Values& entered) { show_lines(tool.lines, tool.compute(entered)); });
}

}  // namespace math_tool
