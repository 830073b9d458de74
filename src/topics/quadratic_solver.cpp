#include "topics/quadratic_solver.h"

#include <array>
#include <string_view>

#include "common/program_values.h"
#include "solver/result_line.h"
#include "topics/math_tool.h"
#include "topics/math_value.h"
#include "topics/quadratic_roots.h"
#include "winkit/areas.h"
#include "winkit/entry.h"
#include "winkit/input.h"
#include "winkit/menu.h"
#include "winkit/message.h"
#include "winkit/screen.h"

Parabola parabola_of(double a, double b, double c) {
    Parabola p{};
    p.roots = quadratic_roots(a, b, c, p.first, p.second);
    p.vertex = -(b / (2.0 * a));
    // The sign of A decides it; comparing the curve's values beside the
    // vertex would lose the step in the rounding of a large C.
    p.minimum = a > 0.0;
    return p;
}

namespace {

struct Coefficient {
    int row;
    std::string_view label;
};
constexpr std::array<Coefficient, 3> kCoefficients{{
    {7, "Enter A      :"},
    {8, "Enter B      :"},
    {9, "Enter C      :"},
}};
constexpr int kLabelCol = 20;
constexpr int kFieldCol = 35;
constexpr int kRootCol = 20;

constexpr std::string_view kPickItems[] = {"Edit A", "Edit B", "Edit C", "Exit"};
constexpr std::string_view kNotAQuadratic = "You've got a line not a quadratic (X² term=0)";
constexpr int kExit = 4;

void draw_headings() {
    const ColourScheme& c = colours();
    put_text_mid(3, c.selected_text, "==> QUADRATIC SOLVER <==");
    put_text_mid(4, c.menu_box, "Input coefficents of the equation :Ax²+Bx+C = 0");
    put_text_mid(5, c.menu_box, "Solves for both complex and real solutions.");
}

// The edit choice from the "Pick" menu: 1 to 3 a coefficient, 4 Exit, 0 Escape.
int pick_coefficient(int last) {
    show_notice("Pick Coefficent to edit or exit function.", colours().menu_box, false);
    return run_menu({.top = 6, .left = 3, .items = kPickItems, .title = "Pick", .initial = last});
}

// False when the user left with Escape.
bool ask_coefficient(const Coefficient& c, bool editing, double& value) {
    const ColourScheme& s = colours();
    if (editing) clear_region(c.row, kFieldCol, c.row, 65);
    else put_text(c.row, kLabelCol, s.menu_text, c.label);
    if (edit_number(c.row, kFieldCol, s.menu_box, value) == entry::escape) return false;
    if (value == 0.0) put_text(c.row, kFieldCol, s.menu_box, "0");
    return true;
}

void show_roots(const Parabola& p) {
    const int box = colours().menu_box;
    put_text(18, kRootCol, box, p.minimum ? "Min at:" : "Max at:");
    show_math_value(18, 27, colours().menu_text, "", p.vertex);
    clear_region(13, 10, 13, 78);
    if (p.roots == quadratic::complex) {
        put_text(13, kRootCol, box, "Imaginary Solutions.");
        const std::array<double, 2> parts{p.first, p.second};
        const int room = cells_inside_frame(kRootCol);
        put_text(15, kRootCol, box, fitted("1)   %.2lf + %.2lfi", parts, room));
        put_text(16, kRootCol, box, fitted("2)   %.2lf - %.2lfi", parts, room));
        return;
    }
    put_text(13, kRootCol, box, "Real Solutions.");
    if (p.first == p.second) {
        show_math_value(15, kRootCol, box, "DOUBLE ROOT Solution  :", p.first);
        return;
    }
    show_math_value(15, kRootCol, box, "Solution 1     :", p.first);
    show_math_value(16, kRootCol, box, "Solution 2     :", p.second);
}

void report_a_line() {
    const ColourScheme& c = colours();
    show_notice("Press a key to continue.", c.menu_box, false);
    drop_second_code(message_box(14, 12, c.error_message, c.menu_text, kNotAQuadratic));
}

struct Rounds {
    std::array<double, 3> coefficients{};  // A, B, C: kept between rounds, so that one is edited alone
    bool editing = false;                  // after the first round
    int choice = -1;                       // the last choice of the "Pick" menu
};

// The coefficients asked, all of them the first time and then the one
// picked, and the roots. False when the solver ends.
bool next_round(Rounds& r) {
    if (r.editing) r.choice = pick_coefficient(r.choice);
    else draw_headings();
    for (std::size_t n = 0; n < kCoefficients.size(); ++n) {
        const bool asked = !r.editing || r.choice == static_cast<int>(n) + 1;
        if (asked && !ask_coefficient(kCoefficients[n], r.editing, r.coefficients[n])) return false;
    }
    clear_region(13, 10, 18, 78);
    if (!r.editing) {
        r.choice = 1;
        r.editing = true;
    }
    // Exit, or Escape in the "Pick" menu, ends the solver.
    if (r.choice == kExit || r.choice == menu_result::escape) return false;
    const auto [a, b, c] = r.coefficients;
    if (a == 0.0) report_a_line();
    else show_roots(parabola_of(a, b, c));
    return true;
}

namespace slot {
enum : std::size_t { a, b, c };  // entered
enum : std::size_t { solution1, solution2, real_part, imaginary_part, minimum_at, maximum_at };  // results
}
constexpr unsigned bit(std::size_t slot) { return 1u << slot; }

// The roots as the solver shows them: two real ones, or the real and
// imaginary parts of the pair; the vertex as a minimum or a maximum.
solver::Solved quadratic_formula(std::size_t, const solver::Values& x) {
    using namespace slot;
    if (x[a] == 0.0) return solver::error_box(kNotAQuadratic);
    const Parabola p = parabola_of(x[a], x[b], x[c]);
    const bool real = p.roots == quadratic::real;
    solver::Solved s;
    s.results[real ? solution1 : real_part] = p.first;
    s.results[real ? solution2 : imaginary_part] = p.second;
    s.results[p.minimum ? minimum_at : maximum_at] = p.vertex;
    s.left_out = (real ? bit(real_part) | bit(imaginary_part) : bit(solution1) | bit(solution2)) |
                 bit(p.minimum ? maximum_at : minimum_at);
    return s;
}

constexpr std::string_view kFormulas[] = {"A·x² + B·x + C = 0", "x = (-B ± √(B² - 4·A·C))/(2·A)",
                                          "x = -B/(2·A) ± i·√(4·A·C - B²)/(2·A), for B² < 4·A·C",
                                          "vertex at x = -B/(2·A)"};
constexpr solver::Named kEntries[] = {
    {slot::a, "A", "A", solver::kUnitless},
    {slot::b, "B", "B", solver::kUnitless},
    {slot::c, "C", "C", solver::kUnitless},
};
constexpr solver::Named kResults[] = {
    {slot::solution1, "Solution 1", "x1", solver::kUnitless},
    {slot::solution2, "Solution 2", "x2", solver::kUnitless},
    {slot::real_part, "Real part", "Re x", solver::kUnitless},
    {slot::imaginary_part, "Imaginary part", "Im x", solver::kUnitless},
    {slot::minimum_at, "Min at", "xv", solver::kUnitless},
    {slot::maximum_at, "Max at", "xv", solver::kUnitless},
};
constexpr solver::Description kDescribed =
    math_tool::described_tool("math.quadratic", "Solve Quadratic", kFormulas, kEntries, kResults, quadratic_formula);

}  // namespace

const solver::Description& quadratic_solver_described() { return kDescribed; }

void quadratic_solver() {
    Rounds rounds;
    clear_work_area();
    while (next_round(rounds)) {
    }
    clear_work_area();
    show_notice("", colours().menu_box, false);
}
