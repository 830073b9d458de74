// A solver as data: what its paragraph says (headings, the variable menu,
// prompts with their key rules and default fields, result lines, the value
// offered, how it ends) and a formula, a plain function from the entered
// values to the results. run_solver walks it; a solver with a flow of its own
// names that flow and writes it on the steps of solver/steps.h.
#pragma once
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "common/program_values.h"
#include "solver/prompt.h"
#include "winkit/info_screen.h"

namespace solver {

// The values a solver works on, indexed by the solver's own names (an enum
// in its topic file); results come back in the same form.
inline constexpr std::size_t kMaxValues = 12;
using Values = std::array<double, kMaxValues>;

using Colour = int ColourScheme::*;

// A line of text at a place; col kCentred centres it as title lines are.
inline constexpr int kCentred = -1;
struct Heading {
    int row;
    int col;
    std::string_view text;
    Colour colour = &ColourScheme::menu_box;
};

// What Escape and F1 do at the prompts of a pass.
enum class PromptKeys {
    info_loop,      // F1 shows the information screen and asks again; Escape leaves
    any_key_leaves, // Escape or F1 leaves the solver at once (clearing the work area)
    info_at_first,  // the first prompt asked has the F1 loop; the MESSAGES line is then
                    // cleared, and at every later prompt Escape or F1 leaves
    only_escape_leaves,  // F1 ends every entry like Enter; Escape leaves
};

// A field with a value of its own, in place of the register recall.
enum class DefaultWhen {
    empty,          // an empty Enter takes it; F1 and Escape as the pass's keys say
    zero_or_empty,  // a plain field: zero or nothing typed takes it; F1 ends the entry
                    // like Enter, Escape leaves the solver
    zero_or_empty_unexamined,  // the same, but Escape too ends the entry like Enter
};
struct DefaultField {
    int field_col;
    double value;
    std::string_view echo;  // written at the field when the default is taken
    DefaultWhen when = DefaultWhen::empty;
    int last_col = 78;  // the field and its echo stop here (the next label's room)
};

// A line shown while a prompt waits, and cleared when it has its value.
struct PromptHint {
    int row = 0;
    int col = 0;
    std::string_view text;
};

struct Prompt {
    int row;
    int col;
    std::string_view text;
    std::string_view unit;  // echoed behind the value
    std::size_t slot = 0;   // where the value goes in Values (a quantity's prompt: its own)
    std::optional<DefaultField> given = std::nullopt;
    PromptHint hint = {};
    bool fold_sign = false;    // a negative value typed is made positive
    bool f1_as_enter = false;  // F1 takes the field as it stands, as Enter does
    // Asked only when this holds for the values entered so far.
    bool (*asked_when)(const Values&) = nullptr;
    // Asked again until the value lies inside this range (see prompt_in_range).
    const OpenRange* within = nullptr;
    int field_col = 0;  // of a range-tested field; 0: one column after the text
    // This prompt's own Escape and F1 rule, over the one of its pass.
    std::optional<PromptKeys> keys = std::nullopt;
};

struct Solved;

// A result line: "label value unit".
struct ResultLine {
    int row;
    int col;
    std::string_view label;
    std::string_view unit;
    std::size_t slot = 0;  // which result it shows
    Colour colour = &ColourScheme::menu_text;
    // A result shown in a form of its own (several lines, a format of its
    // own) is written by this instead of show_result.
    void (*written_by)(const ResultLine& line, const Solved& s) = nullptr;
    // The value at a column of its own (an empty label there, in colour),
    // with the label written apart at (row, col) in label_colour.
    int value_col = 0;
    Colour label_colour = &ColourScheme::menu_text;
};

// What a formula gives back: the results by slot, or why it refused.
struct Solved {
    Values results{};
    // Results that could not be had because a divisor was zero: their lines
    // show the divide-by-zero box instead (bit n stands for slot n).
    unsigned by_zero = 0;
    // The whole calculation refused: this many divide-by-zero boxes, no lines.
    int by_zero_boxes = 0;
    // The whole calculation refused with a message of its own, written at
    // the solver's error place (a '\n' starts the next row), in the error
    // message colour unless message_colour says otherwise.
    std::string_view message = {};
    // The whole calculation refused with a message in a box of its own.
    std::string_view boxed_message = {};
    Colour message_colour = &ColourScheme::error_message;
    // Results that do not apply to these values: their lines are left out
    // without a message (bit n stands for slot n).
    unsigned left_out = 0;

    bool refused() const { return by_zero_boxes > 0 || !message.empty() || !boxed_message.empty(); }
    bool has(std::size_t slot) const { return !refused() && ((by_zero | left_out) & (1u << slot)) == 0; }
};

// A formula: the unknown chosen in the variable menu (its slot; 0 for a
// solver without one) and the values entered.
using Formula = Solved (*)(std::size_t unknown, const Values& x);

// Refusals, for formulas to return.
constexpr Solved divide_by_zero(int boxes = 1) { return Solved{.by_zero_boxes = boxes}; }
constexpr Solved error_line(std::string_view text) { return Solved{.message = text}; }
constexpr Solved error_box(std::string_view text) { return Solved{.boxed_message = text}; }
// No result, for a reason that is no error (nothing to compute): the line in
// a colour of its own at the error place.
constexpr Solved note_line(std::string_view text, Colour colour) {
    return Solved{.message = text, .message_colour = colour};
}
// One result, for the solvers that solve for one unknown.
constexpr Solved answer(double value) { return Solved{.results = {value}}; }
// Several results, in slots 0, 1, ... in turn.
constexpr Solved answers(std::initializer_list<double> values) {
    Solved s;
    std::size_t slot = 0;
    for (const double v : values) s.results[slot++] = v;
    return s;
}

// The "Variable to Solve" menu and the screen it leaves for the caption.
struct VariableMenu {
    int row;
    int col;
    std::string_view title;
    std::span<const std::string_view> items = {};  // the quantities, then the way out if there is one
    bool last_item_leaves = true;
    int clear_bottom;  // rows row..clear_bottom ...
    int clear_left;    // ... columns clear_left..78 are cleared once a choice is made
    int caption_row;
    bool clears_messages = false;  // the F1 hint goes once the choice is made
};

// The variable menu over its quantities, or over the prompts a menu picks
// one of: one item per quantity, then the way out when the last item leaves.
// Items and quantities that do not agree stop the program's build.
template <std::size_t Items, class Entry, std::size_t Quantities>
consteval VariableMenu variable_menu(const std::string_view (&items)[Items], const Entry (&)[Quantities],
                                     VariableMenu menu) {
    if (Items != Quantities + (menu.last_item_leaves ? 1 : 0))
        throw "the variable menu's items and its quantities do not agree";
    menu.items = items;
    return menu;
}

// The caption shown once the user has picked the quantity to solve for.
struct Caption {
    std::string_view text;
    int col;
};

// One quantity of a choose-the-unknown solver: its caption, its prompt when
// it is given, and its result line when it is solved for. Quantity n writes
// and solves slot n.
struct Quantity {
    Caption caption;
    Prompt prompt;
    ResultLine result;
    std::span<const ResultLine> also = {};  // further lines of the same answer (other slots)
};

// A constant the formula uses, for the formula list.
struct Constant {
    std::string_view name;
    double value;
    std::string_view unit;
};

// How a pass ends.
struct Ending {
    enum Kind { save, another } kind = save;
    Colour colour = &ColourScheme::menu_box;  // of the repeat question
};
inline constexpr Ending kOfferSave{Ending::save};
inline constexpr Ending kAskAnother{Ending::another};

struct Place {
    int row = 14;
    int col = 10;
};

// What a value or a result is, for the faces that read a solver without its
// screen: the formula list and the command line. A table of these names the
// slots a solver uses; the slot is written out, so the table is a lookup,
// never a second array that has to keep step with the prompts.
struct Named {
    std::size_t slot;
    std::string_view name;     // as a student says it: "Mass", "Rest mass", "Lorentz factor"
    std::string_view symbol;   // "m", "Vf", "γ"; empty where the physics has none
    std::string_view unit;     // "kg", "m/s²"; kUnitless for a pure number
    std::string_view formula = {};  // how this one is had, where it differs per unknown: "a = F / m"
};
// The unit of a pure number (a ratio, a count, a factor).
inline constexpr std::string_view kUnitless = "1";

struct Description;
using Flow = void (*)(const Description&);

struct Description {
    std::string_view subject;   // of the F1 hint and the information screen
    TextBlock (*info)() = nullptr;
    int info_row = 6;
    std::span<const Heading> headings = {};
    PromptKeys keys = PromptKeys::info_loop;

    // Choose the unknown: the menu and one quantity per item before the way out.
    const VariableMenu* menu = nullptr;
    std::span<const Quantity> quantities = {};
    // Each unknown's quantity holds the one prompt its pass asks (the other
    // of its pair), not its own; the other quantities are not asked.
    bool asks_partner_only = false;

    // Straight from the inputs: the prompts in the order asked, the result
    // lines. A choose-the-unknown solver also asks these prompts whatever the
    // unknown, each in its row's turn, and shows these lines under the
    // unknown's.
    std::span<const Prompt> prompts = {};
    std::span<const ResultLine> results = {};

    Formula formula = nullptr;
    Place error_at = {};
    Place box_at = {16, 25};     // of a boxed message
    std::size_t offered = 0;     // the result offered for saving (0.0 when it was not had)
    Ending ending = kOfferSave;
    std::span<const Constant> constants = {};

    // A flow of its own: run_solver hands the description to it.
    Flow flow = nullptr;

    // After a refused pass, offer the last result had in this visit of the
    // solver (first_offer before any) instead of 0.0.
    bool offers_last_result = false;
    double first_offer = 0.0;
    // Said on the MESSAGES line after a refused pass, until the pass ends,
    // so that the value offered is not taken for a new result.
    std::string_view no_new_result_notice = {};
    // The subject the F1 hint names, where it differs from the heading's.
    std::string_view hint_subject = {};
    Colour box_frame = &ColourScheme::error_message;  // of a boxed message
    // Straight from the inputs: New values asks again on the same screen
    // (cleared at the first pass only), the last result lines blanked just
    // before the new ones so that they are never read as these.
    bool keeps_screen = false;

    // The catalogue: what the formula list and the command line read.
    std::string_view id = {};     // stable and short, topic first: "physics1.newton"
    std::string_view title = {};  // where no menu item names it (the menu item's text serves)
    std::span<const std::string_view> formulas = {};  // as a student reads them: "F = m·a"
    // The values entered, by value slot. A choose-the-unknown solver's
    // quantity n is value slot n; solved for, its answer is in the slot its
    // result line shows (slot 0: formulas answer there whatever the unknown).
    std::span<const Named> inputs = {};
    // The results, by result slot (a choose-the-unknown solver names here
    // only the slots of its further lines, the quantity's `also` and `results`).
    std::span<const Named> outputs = {};

    bool has_info() const { return info != nullptr; }
};

// Runs the solver until the user leaves it.
void run_solver(const Description& d);

}  // namespace solver
