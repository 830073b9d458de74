// Centre of mass of up to nine particles in a plane: a row of three plain
// fields per particle, the sums, then the repeat question.
#include <string>

#include "common/program_values.h"
#include "solver/prompt.h"
#include "solver/result_line.h"
#include "solver/steps.h"
#include "topics/physics_level2_flows.h"
#include "topics/physics_level2_formulas.h"
#include "winkit/entry.h"
#include "winkit/message.h"
#include "winkit/screen.h"

namespace physics_level2 {

using namespace solver;

namespace {

// How many particles; 0 when the user left (Escape, or none asked for).
int ask_count() {
    int count = 0;
    if (edit_integer(8, 27, colours().menu_box, 1, count) == 1) return 0;
    return count;
}

// One particle's row. Escape in its mass field still takes its distances,
// then ends the entry; in the distance fields Escape and F1 act as Enter.
bool ask_particle(int n, MassSums& sums) {
    const ColourScheme& c = colours();
    const int row = 9 + n;
    double m = 0.0, x = 0.0, y = 0.0;
    show_int_result(row, 5, c.menu_text, "Enter Mass ", n, " >");
    const bool escaped = edit_number(row, 21, c.menu_box, m) == entry::escape;
    put_text(row, 29, c.menu_box, "X Distance >");
    edit_number(row, 42, c.menu_box, x);
    put_text(row, 51, c.menu_box, "Y Distance >");
    edit_number(row, 64, c.menu_box, y);
    sums.add(m, x, y);
    return !escaped;
}

void show_centre(const MassSums& sums) {
    const int attr = colours().menu_text;
    show_result(20, 6, attr, "Mass total     :", sums.total, " kg");
    // Mass times distance: the moments of the two axes.
    show_result(19, 48, attr, "Sum of X   :", sums.mx, " kg·m");
    show_result(20, 48, attr, "Sum of Y   :", sums.my, " kg·m");
    // Last, so that a very long coordinate is never cut by the sums beside it.
    put_text(19, 6, attr,
             "Center of mass : (" + fixed_decimals(sums.centre_x(), 4) + "," +
                 fixed_decimals(sums.centre_y(), 4) + ")");
}

}  // namespace

void centre_of_mass_flow(const Description& d) {
    for (;;) {
        begin_pass(d);
        draw_headings(d.headings);
        const int count = ask_count();
        MassSums sums;
        bool entered = count > 0;
        for (int n = 1; entered && n <= count; ++n) entered = ask_particle(n, sums);
        if (!entered) {
            clear_solver_work_area();
            return;
        }
        if (sums.total > 0.0) show_centre(sums);
        else show_notice_and_wait(kMassTotalNotPositive, colours().error_message);
        if (end_pass(d, 0.0)) return;
    }
}

}  // namespace physics_level2
