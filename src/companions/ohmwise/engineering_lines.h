// Ohmwise's result lines: the value with an engineering prefix and the
// unit's symbol ("Resistance   : 4.700 kΩ"), in as many significant digits
// as the decimals set, and one more.
#pragma once
#include "solver/description.h"

namespace ohmwise {

void show_in_engineering_units(const solver::ResultLine& line, const solver::Solved& s);

constexpr solver::ResultLine engineering_line(int row, int col, std::string_view label, std::string_view symbol,
                                              std::size_t slot = 0) {
    return {.row = row, .col = col, .label = label, .unit = symbol, .slot = slot,
            .written_by = show_in_engineering_units};
}

}  // namespace ohmwise
