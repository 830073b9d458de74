// The steps every solver is made of. run_solver walks a description with
// them; a solver with a flow of its own calls them in its own order.
#pragma once
#include <optional>
#include <span>
#include <vector>

#include "solver/description.h"

namespace solver {

// Start of a pass: clears the work area and, when the solver has an
// information screen, shows the F1 hint.
void begin_pass(const Description& d);

// The information screen at its row, centred (nothing when there is none).
void show_info(const Description& d);

void draw_headings(std::span<const Heading> headings);

// A text of several rows: each '\n' starts the next row, at the same column.
void write_lines(int row, int col, int attr, std::string_view text);

// The prompts of one pass; it knows which prompt is the first, for the key
// rule that treats the first one apart.
class PassPrompts {
public:
    explicit PassPrompts(const Description& d) : d_(d) {}
    // Asks p for value. False when the user left the solver (Escape has
    // cleared the work area).
    bool ask(const Prompt& p, double& value);

private:
    const Description& d_;
    bool first_ = true;
};

// The variable menu with the F1 loop; current keeps the last choice.
// Returns the unknown's slot + 1, or 0 when the user left (the work area is
// then cleared).
int choose_unknown(const Description& d, int& current);

// Clears the variable menu's box and shows the caption of the choice.
void show_caption(const VariableMenu& menu, const Caption& caption);

// The start of a choose-the-unknown pass: the work area, the headings, the
// variable menu and the caption of the choice. The unknown's slot, or none
// when the user left.
std::optional<std::size_t> begin_choose_unknown_pass(const Description& d, int& current);

// Asks the prompts of every quantity but the unknown (quantity n writes slot
// n) and the prompts asked whatever the unknown, from the top of the screen
// down. False when the user left the solver.
bool ask_for_the_others(const Description& d, std::size_t unknown, Values& x);

// The result lines, or the refusal in their place.
void show_results(const Description& d, std::span<const ResultLine> lines, const Solved& s);

// The lines that show a quantity's answer: its result line, its further
// lines, then the lines the solver shows whatever the unknown.
std::vector<ResultLine> answer_lines(const Description& d, const Quantity& q);

// The value offered for saving: the offered result, or 0.0 when it was not had.
double offered_value(const Description& d, const Solved& s);

// The value offered over the passes of one visit: the description's rule
// for a pass whose result was not had.
class Offer {
public:
    explicit Offer(const Description& d) : d_(d), last_(d.first_offer) {}
    double after(const Solved& s);

private:
    const Description& d_;
    double last_;
};

// Solves for the unknown, shows the lines (or the refusal) and ends the
// pass. True when the user leaves the solver.
bool solve_and_end_pass(const Description& d, std::size_t unknown, const Values& x,
                        std::span<const ResultLine> lines, Offer& offer);

// Ends a pass the description's way. True when the user leaves the solver
// (the work area is then cleared).
bool end_pass(const Description& d, double offered);

}  // namespace solver
