// Physics - Level 1, the three solvers with a choice of unknown: Newton's
// second law, simple momentum and Hooke's law. Each is a law of the form
// product = ±(first × second), so one routine walks a description of each.
#include <algorithm>
#include <array>
#include <optional>

#include "common/program_values.h"
#include "solver/prompt.h"
#include "solver/result_line.h"
#include "solver/save_dialogue.h"
#include "solver/solver.h"
#include "topics/physics_level1_info.h"
#include "topics/physics_level1_solvers.h"
#include "topics/solver_lines.h"

namespace {

constexpr int kColumn = 10;  // headings, prompts and results all start here
constexpr int kMenuColumn = 49;
constexpr std::size_t kProduct = 0;  // the quantities' order: the product, then its two factors

// A prompt or a result line at kColumn: its text and the unit written behind the value.
struct Line {
    int row;
    std::string_view text;
    std::string_view unit;
};

struct Quantity {
    SolveFor solve_for;
    Line prompt;
    Line result;
    int ColourScheme::*result_colour = &ColourScheme::menu_text;
    std::optional<BuiltInDefault> given_default = std::nullopt;
};

// Solver::ask, where F1 shows the information screen, or Solver::ask_or_leave.
using Ask = bool (Solver::*)(int, int, std::string_view, std::string_view, double&) const;

struct ProductLaw {
    std::string_view subject;
    TextBlock (*info)();
    std::array<std::string_view, 2> headings;  // rows 5 and 6; an empty one is left out
    int menu_row;
    std::string_view menu_title;
    std::array<std::string_view, 4> menu_items;  // the quantities, then the way out
    int clear_bottom;                            // of the menu's columns, from its row down
    int caption_row;
    Ask ask;
    bool negated;  // product = -(first × second), as a spring pulls against its stretch
    std::array<Quantity, 3> quantities;
};

constexpr ProductLaw kNewton{
    .subject = "Newtons Second Law",
    .info = newton_info,
    .headings = {"Newtons Second Law -> F = ma", "Force = Mass times Acceleration"},
    .menu_row = 5,
    .menu_title = "Variable to Solve",
    .menu_items = {"Force", "Mass", "Acceleration", "Exit to previous menu"},
    .clear_bottom = 21,
    .caption_row = 6,
    .ask = &Solver::ask,
    .negated = false,
    .quantities = {{
        {{"SOLVE FOR FORCE", 49},
         {12, "Enter Force   (Newtons)  :", " N"},
         {14, "Force        :", " Newtons"}},
        {{"SOLVE FOR MASS", 47},
         {10, "Enter Mass    (Kilograms):", " kg"},
         {17, "Mass         :", " kg"}},
        {.solve_for = {"SOLVE FOR ACCELERATION", 48},
         .prompt = {11, "Enter acceleration (9.8) :", " m/s²"},
         .result = {14, "Acceleration :", " m/s²"},
         .given_default = BuiltInDefault{37, -9.8, "-9.8 m/s²"}},  // gravity, pointing down
    }},
};

constexpr ProductLaw kMomentum{
    .subject = "Momentum",
    .info = momentum_info,
    .headings = {"Simple Momentum   --> P = mv", ""},
    .menu_row = 5,
    .menu_title = "Select",
    .menu_items = {"Momentum", "Mass", "Velocity", "Exit Selection"},
    .clear_bottom = 10,
    .caption_row = 6,
    .ask = &Solver::ask_or_leave,
    .negated = false,
    .quantities = {{
        {{"SOLVE FOR MOMENTUM", 49},
         {12, "Enter momentum (kg · m/s) :", " kg·m/s"},
         {14, "Momentum         :", " Kg · m/s"}},
        {{"SOLVE FOR MASS", 52},
         {10, "Enter Mass    (Kilograms) :", " kg"},
         {17, "Mass             :", " kg"}},
        {{"SOLVE FOR VELOCITY", 49},
         {11, "Enter velocity      (m/s) :", " m/s"},
         {14, "Velocity         :", " m/s"}},
    }},
};

constexpr ProductLaw kHooke{
    .subject = "Hooke's Law",
    .info = hooke_info,
    .headings = {"This function solves Hooke's Law :", "F = -kx"},
    .menu_row = 6,
    .menu_title = "Variable to Solve",
    .menu_items = {"Force", "Spring Constant", "Distance", "Exit to previous menu"},
    .clear_bottom = 10,
    .caption_row = 5,
    .ask = &Solver::ask,
    .negated = true,
    .quantities = {{
        {{"SOLVE FOR FORCE", 50},
         {9, "Enter Force         (Newtons)    :", " N"},
         {14, "Force            :", " Newtons"},
         &ColourScheme::menu_box},
        {{"SOLVE FOR SPRING CONSTANT", 47},
         {10, "Spring Constant         (N/m)    :", " N/m"},
         {14, "Spring Constant  :", " N/m"}},
        {{"SOLVE FOR DISTANCE", 49},
         {11, "Enter Distance        (meters)   :", " m"},
         {14, "Distance         :", " meters"}},
    }},
};

bool ask_for(const Solver& s, const ProductLaw& law, const Quantity& q, double& value) {
    const Line& p = q.prompt;
    if (const std::optional<BuiltInDefault>& d = q.given_default)
        return s.ask_with_default(p.row, kColumn, p.text, d->field_col, d->value, d->echo, p.unit, value);
    return (s.*law.ask)(p.row, kColumn, p.text, p.unit, value);
}

// The prompts are asked from the top of the screen down.
std::array<std::size_t, 3> prompt_order(const ProductLaw& law) {
    std::array<std::size_t, 3> order{0, 1, 2};
    std::ranges::sort(order, {}, [&law](std::size_t i) { return law.quantities[i].prompt.row; });
    return order;
}

// The unknown's value, or nothing when it would take a division by zero.
std::optional<double> solve(const ProductLaw& law, std::size_t unknown, const std::array<double, 3>& values) {
    double x = values[1] * values[2];
    if (unknown != kProduct) {
        const double divisor = values[3 - unknown];  // the other factor
        if (divisor == 0.0) return std::nullopt;
        x = values[kProduct] / divisor;
    }
    return law.negated ? -x : x;
}

void solve_product_law(const ProductLaw& law) {
    const Solver s{law.subject, law.info(), 6};
    const std::array<std::size_t, 3> order = prompt_order(law);
    int variable = 1;
    for (;;) {
        std::array<double, 3> values{};
        s.begin_pass();
        for (int row = 5; const std::string_view heading : law.headings) {
            if (!heading.empty()) write_heading(row, kColumn, heading);
            ++row;
        }
        const int chosen = s.choose(law.menu_row, kMenuColumn, law.menu_title, law.menu_items, variable);
        if (chosen == 0) return;
        const std::size_t unknown = static_cast<std::size_t>(chosen - 1);
        const Quantity& q = law.quantities[unknown];
        show_solve_for(law.menu_row, law.clear_bottom, law.caption_row, q.solve_for);
        for (const std::size_t i : order)
            if (i != unknown && !ask_for(s, law, law.quantities[i], values[i])) return;

        const std::optional<double> solved = solve(law, unknown, values);
        const Line& r = q.result;
        if (solved) show_result(r.row, kColumn, colours().*q.result_colour, r.text, *solved, r.unit);
        else report_divide_by_zero();
        if (s.offer_save(solved.value_or(0.0))) return;
    }
}

}  // namespace

void newtons_second_law() { solve_product_law(kNewton); }
void simple_momentum() { solve_product_law(kMomentum); }
void hookes_law() { solve_product_law(kHooke); }
