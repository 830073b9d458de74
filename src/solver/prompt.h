// Value prompts with register recall.
#pragma once
#include <string_view>

// Codes of prompt_value.
namespace prompt {
constexpr int taken = 0;
constexpr int escape = 1;
constexpr int f1 = 2;
}  // namespace prompt

// Prompt at (row, col), field one column after it; an empty Enter recalls a
// register. Escape clears the solver work area.
int prompt_value(int row, int col, int prompt_attr, int field_attr, double& value, std::string_view prompt_text,
                 std::string_view unit);

// A prompt's own value for an empty Enter, in place of the register recall,
// with its entry field at a fixed column.
struct BuiltInDefault {
    int field_col;
    double value;
    std::string_view echo;  // written at the field when the value is taken
    int last_col = 78;      // the field and its echo write no cell past it
};

// As prompt_value, but an empty Enter takes the built-in default.
int prompt_with_default(int row, int col, int prompt_attr, int field_attr, double& value,
                        std::string_view prompt_text, std::string_view unit, const BuiltInDefault& given);

// A plain field with a default: no register recall; zero, or nothing typed,
// takes the default. F1 ends the entry like Enter; Escape leaves (clearing
// the work area) when escape_leaves, and otherwise ends it like Enter too.
int prompt_zero_default(int row, int col, int prompt_attr, int field_attr, double& value,
                        std::string_view prompt_text, std::string_view unit, const BuiltInDefault& given,
                        bool escape_leaves);

// A value that must lie strictly between two bounds, with the notice shown
// for each side it falls out of.
struct OpenRange {
    double low;
    double high;
    std::string_view too_low;   // at or below low
    std::string_view too_high;  // at or above high
};

// A prompt whose field (at field_col; 0: one column after the prompt text)
// is asked again until its value lies inside the range; each miss shows its
// notice on the MESSAGES line in the error message colour. An empty Enter
// recalls a register, F1 takes the field as typed, and Escape leaves
// (clearing the work area) as at every other prompt.
int prompt_in_range(int row, int col, int field_col, int prompt_attr, int field_attr, double& value,
                    std::string_view prompt_text, std::string_view unit, const OpenRange& range);

// The solver work area of topic screens: rows 5 to 21, columns 1 to 78.
void clear_solver_work_area();
