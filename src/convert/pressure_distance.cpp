// Pressure in atmospheres and distances in light years: one entry unit each.
#include "convert/catalogue.h"
#include "convert/conversion_family.h"

namespace {

constexpr UnitEntry kPressureUnits[] = {{"▀ Convert Atmosphere ▀", "Enter atms :", 1.0}};

enum PressureRow { dyne_per_square_cm = 0 };
constexpr ResultRow kPressureRows[] = {
    {"%.3e dyne/cm²", times(1013000.0)},
    {"%.3e in of H2O", times(406.8)},
    {"%.3lf cm Hg", times(76.0)},
    {"%.3e PASCALs", times(101300.0)},
    {"%.3lf lb/in²", times(14.7)},
    {"%.3e lb/ft²", times(0.002089, dyne_per_square_cm)},
};
static_assert(rows_well_formed(kPressureRows));

constexpr UnitEntry kLightYearUnits[] = {{"▀ Convert Light Year ▀", "Enter distance in ly :", 1.0}};

// Parsecs and miles come from the kilometres; metres from the light years.
enum LightYearRow { kilometres = 2 };
constexpr ResultRow kLightYearRows[] = {
    {"%.3e ly", times(1.0)},
    {"%.3e parsec", divided_by(30840000000000.0, kilometres)},
    {"%.3e km", times(9460000000000.0)},
    {"%.3e m", times(9460000000000000.0)},
    {"%.3e Miles", divided_by(1.609, kilometres)},
};
static_assert(rows_well_formed(kLightYearRows));

}  // namespace

void convert_pressure() { convert_family({kPressureUnits, kPressureRows, LineStyle::pattern}, 0); }

void convert_light_years() { convert_family({kLightYearUnits, kLightYearRows, LineStyle::pattern}, 0); }
