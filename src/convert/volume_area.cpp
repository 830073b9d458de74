// Volume (base unit cubic metre) and area (base unit square metre).
#include "convert/catalogue.h"
#include "convert/conversion_family.h"

namespace {

// The order is the code the menu passes, and each factor is the cubic metres in one unit.
constexpr UnitEntry kVolumeUnits[] = {
    {"▀ Convert Cubic Meters ▀", "Enter m^3 :", 1.0},
    {"▀ Convert Cubic Centimeters ▀", "Enter cm^3 :", 1e-06},
    {"▀ Convert Liter ▀", "Enter Liters :", 0.001},
    {"▀ Convert Cubic Feet ▀", "Enter ft^3 :", 0.02832},
    {"▀ Convert Cubic Inches ▀", "Enter in^3 :", 1.639e-05},
    {"▀ Convert Gallon ▀", "Enter Gallons :", 0.00378609},
};

// Gallons come from the cubic inches, and the smaller measures from the
// gallons, so a gallon entered shows the chain's 1.00012 as 1.000e+000.
enum VolumeRow { cubic_inches = 4, gallons = 5 };
constexpr ResultRow kVolumeRows[] = {
    {"%.3e m^3", times(1.0)},
    {"%.3e cm^3", times(1000000.0)},
    {"%.3e Liters", times(1000.0)},
    {"%.3e ft^3", times(35.31)},
    {"%.3e in^3", times(61020.0)},
    {"%.3e US Gal", times(1.0 / 231.0, cubic_inches)},
    {"%.3e Quart", times(4.0, gallons)},
    {"%.3e Pint", times(8.0, gallons)},
    {"%.3e Ounce", times(128.0, gallons)},
};
static_assert(rows_well_formed(kVolumeRows));

constexpr UnitEntry kAreaUnits[] = {
    {"▀ Convert Square Meters ▀", "Enter m² :", 1.0},
    {"▀ Convert Square Feet ▀", "Enter ft² :", 0.0929},
    {"▀ Convert Square cm ▀", "Enter cm² :", 0.0001},
    {"▀ Convert Square Inches ▀", "Enter in² :", 0.0006452},
    {"▀ Convert Square Miles ▀", "Enter sq miles :", 2590052.0},
};

// Position of the square feet in kAreaRows, which the acres are worked out from; it must follow if
// that row moves.
enum AreaRow { square_feet = 1 };
// One square mile is 2590052 square metres, or 27880000 square feet, and dividing by 43560 gives
// 640.04 acres. Hectares name no source row and divide the square metres themselves, giving 259.0.
constexpr ResultRow kAreaRows[] = {
    {"%.3e cm²", times(10000.0)},
    {"%.3e ft²", times(1.0 / 0.0929)},
    {"%.3e in²", times(1.0 / 0.0006452)},
    {"%.3e m²", times(1.0)},
    {"%.3e miles²", times(1.0 / 2590052.0)},
    {"%.3e acres", divided_by(43560.0, square_feet)},
    {"%.3e hectare", divided_by(10000.0)},
};
static_assert(rows_well_formed(kAreaRows));

}  // namespace

void convert_volume(int code) { convert_family({kVolumeUnits, kVolumeRows, LineStyle::pattern}, code); }

void convert_area(int code) { convert_family({kAreaUnits, kAreaRows, LineStyle::pattern}, code); }
