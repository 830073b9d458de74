// Centre of mass of up to nine particles in a plane: a row of three plain
// fields per particle, the sums, then the repeat question.
#include <string>
#include <utility>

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
    const auto& [mass, x_distance, y_distance] = kParticleFields;
    show_int_result(row, mass.label_col, c.menu_text, "Enter Mass ", n, " >");
    const bool escaped = edit_number(row, mass.field_col, c.menu_box, m, 0, mass.last_col) == entry::escape;
    for (auto [field, value] : {std::pair{&x_distance, &x}, std::pair{&y_distance, &y}}) {
        put_text(row, field->label_col, c.menu_box, field->label);
        edit_number(row, field->field_col, c.menu_box, *value, 0, field->last_col);
    }
    sums.add(m, x, y);
    return !escaped;
}

void show_centre(const MassSums& sums) {
    const int attr = colours().menu_text;
    // The mass total, then mass times distance: the moments of the two axes.
    const double values[] = {sums.total, sums.mx, sums.my};
    for (int i = 0; const SumLine& line : kCentreSums) show_result(line.row, line.col, attr, line.label, values[i++], line.unit);
    put_text(kCentreRow, kCentreCol, attr,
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
