// A family of units as data: how each entry unit becomes the family's base
// unit, and how each result line is derived. One converter walks them all.
#pragma once
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

inline constexpr int kFromBase = -1;

// value = source × factor, or source ÷ factor when divide is set. The
// source is the base value or another row, so chains such as gallons from
// cubic inches keep the order (and rounding) they are written in.
struct Derivation {
    double factor = 1.0;
    bool divide = false;
    int source = kFromBase;
};
constexpr Derivation times(double factor, int source = kFromBase) { return {factor, false, source}; }
constexpr Derivation divided_by(double divisor, int source = kFromBase) { return {divisor, true, source}; }

// text is a printf pattern for one double (pattern lines), or the unit text
// written behind the number (result lines).
struct ResultRow {
    const char* text;
    Derivation derivation;
};

struct UnitEntry {
    std::string_view heading;
    std::string_view prompt;
    double to_base;  // the entered value times this is the base value
};

enum class LineStyle {
    pattern,  // formatted with the row's own pattern
    result,   // through show_result, following the digits setting
};

struct ConversionFamily {
    std::span<const UnitEntry> units;
    std::span<const ResultRow> rows;
    LineStyle style;
};

// Every row's chain of sources ends at the base value within the table.
constexpr bool rows_well_formed(std::span<const ResultRow> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        int at = static_cast<int>(i);
        std::size_t steps = 0;
        while (at != kFromBase) {
            if (at < 0 || static_cast<std::size_t>(at) >= rows.size() || ++steps > rows.size()) return false;
            at = rows[static_cast<std::size_t>(at)].derivation.source;
        }
    }
    return true;
}

// Codes outside the table take its last unit.
const UnitEntry& unit_for(const ConversionFamily& family, int code);

// The value of every row, in row order.
std::vector<double> derive_rows(const ConversionFamily& family, double base);

// Writes the rows from the first result line down.
void show_rows(const ConversionFamily& family, const std::vector<double>& values);

// The whole pass: ask in the chosen unit, convert to the base unit, show every row.
void convert_family(const ConversionFamily& family, int code);
