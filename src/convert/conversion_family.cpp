/*
 * Runs a conversion from its table: the code picks the entry unit, the entered number becomes the
 * base value, and each row is derived from that and written out.
 */
#include "convert/conversion_family.h"

#include "convert/conversion_entry.h"
#include "convert/conversion_lines.h"

namespace {

// Follows the sources back to the base, then applies the factors on the way out. With base 8, row
// 0 divided by 4 and row 1 twice row 0, row 1 is 8 / 4 · 2 = 4. A table that fails
// rows_well_formed could recurse without end.
double derive(const ConversionFamily& family, int row, double base) {
    const Derivation& d = family.rows[static_cast<std::size_t>(row)].derivation;
    const double source = d.source == kFromBase ? base : derive(family, d.source, base);
    return d.divide ? source / d.factor : source * d.factor;
}

}  // namespace

// The family must have at least one unit, as the fallback takes the last.
const UnitEntry& unit_for(const ConversionFamily& family, int code) {
    if (code < 0 || static_cast<std::size_t>(code) >= family.units.size()) return family.units.back();
    return family.units[static_cast<std::size_t>(code)];
}

std::vector<double> derive_rows(const ConversionFamily& family, double base) {
    std::vector<double> values;
    for (std::size_t i = 0; i < family.rows.size(); ++i) values.push_back(derive(family, static_cast<int>(i), base));
    return values;
}

void show_rows(const ConversionFamily& family, const std::vector<double>& values) {
    int line = conversion_layout::result_top;
    for (std::size_t i = 0; i < family.rows.size() && i < values.size(); ++i, ++line) {
        if (family.style == LineStyle::pattern) show_pattern_line(line, family.rows[i].text, values[i]);
        else show_unit_line(line, family.rows[i].text, values[i]);
    }
}

void convert_family(const ConversionFamily& family, int code) {
    const UnitEntry& unit = unit_for(family, code);
    double entered = 0.0;
    // Escape returns here, before any row is derived or written.
    if (enter_conversion_value(unit.heading, unit.prompt, entered) != 0) return;
    show_rows(family, derive_rows(family, unit.to_base * entered));
}
