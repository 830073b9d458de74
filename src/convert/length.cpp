// Length (base unit metre). Its lines follow the digits setting.
#include "convert/catalogue.h"
#include "convert/conversion_entry.h"
#include "convert/conversion_family.h"

namespace {

constexpr UnitEntry kLengthUnits[] = {
    {"▀ Angstroms to Inches ▀", "Enter length in angstroms :", 0.0},  // by way of inches, below
    {"▀ Convert Feet ▀", "Enter length in Feet :", 0.3048},
    {"▀ Convert Miles ▀", "Enter length in Miles :", 1609.0},
    {"▀ Convert Meters ▀", "Enter length in Meters :", 1.0},
    {"▀ Convert Kilometers ▀", "Enter length in km :", 1000.0},
    {"▀ Convert Inches ▀", "Enter inches  :", 0.0254},
};

// Positions in kLengthRows, named where one row is worked out from another; a row that moves needs
// its number changed here. Each source stands above the rows that use it.
enum LengthRow { kilometres = 2, inches = 3, feet = 5, angstroms = 7 };
// Three feet entered are 0.9144 metres: the feet row gives 3 again, and the yards row takes a
// third of that, 1.
constexpr ResultRow kLengthRows[] = {
    {" cm", times(100.0)},
    {" m", times(1.0)},
    {" km", times(0.001)},
    {" in", times(39.37)},
    {" mi", times(1.0 / 1609.0)},
    {" ft", times(1.0 / 0.3048)},
    {" yd", times(1.0 / 3.0, feet)},
    {" ang", divided_by(3.937e-09, inches)},
    {" parsec", divided_by(30840000000000.0, kilometres)},
};
static_assert(rows_well_formed(kLengthRows));

constexpr ConversionFamily kLength{kLengthUnits, kLengthRows, LineStyle::result};

}  // namespace

void convert_length(int code) {
    const UnitEntry& unit = unit_for(kLength, code);
    double entered = 0.0;
    if (enter_conversion_value(unit.heading, unit.prompt, entered) != 0) return;
    // The angstrom entry has factor 0.0 in the table, so the usual product would give no length at
    // all. It goes through inches instead: 1e10 angstroms are 39.37 inches, which is 1 metre.
    const bool from_angstroms = code == 0;
    const double metres = from_angstroms ? 3.937e-09 * entered / 39.37 : unit.to_base * entered;
    std::vector<double> values = derive_rows(kLength, metres);
    // Angstroms entered are shown as typed, not back from the inches.
    if (from_angstroms) values[angstroms] = entered;
    show_rows(kLength, values);
}
