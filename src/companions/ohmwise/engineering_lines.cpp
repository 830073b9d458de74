#include "companions/ohmwise/engineering_lines.h"

#include <string>

#include "common/engineering_units.h"
#include "common/program_values.h"
#include "solver/result_line.h"
#include "winkit/screen.h"

namespace ohmwise {
namespace {

// The decimals the digits menu sets (2 to 7; any other setting writes six).
int significant_digits() {
    const int decimals = decimal_digits(1);
    return (decimals >= 2 && decimals <= 7 ? decimals : 6) + 1;
}

}  // namespace

void show_in_engineering_units(const solver::ResultLine& line, const solver::Solved& s) {
    const std::string text = std::string(line.label) + " " +
                             engineering_form(s.results[line.slot], significant_digits(), line.unit);
    put_text(line.row, line.col, colours().*line.colour, fit_to_cells(text, cells_inside_frame(line.col)));
}

}  // namespace ohmwise
