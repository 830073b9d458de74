// Energy (base unit Btu) and force (base unit newton).
#include "convert/catalogue.h"
#include "convert/conversion_family.h"

namespace {

// The order is the code the menu passes, 0 for Btu to 7 for Mev. Each factor is the Btu in one
// unit and stands inverted in kEnergyRows, so change both together: 2 kW-hours become 6826 Btu,
// and 6826 / 3413 shows 2 again.
constexpr UnitEntry kEnergyUnits[] = {
    {"▀ Convert Btu ▀", "Enter Btu :", 1.0},
    {"▀ Convert erg ▀", "Enter ergs :", 9.481e-11},
    {"▀ Convert Horsepower Hour ▀", "Enter hp·h :", 2545.0},
    {"▀ Convert JOULE ▀", "Enter Joules :", 0.0009481},
    {"▀ Convert Calorie ▀", "Enter Calories :", 0.003969},
    {"▀ Convert Kilowatt Hour ▀", "Enter kw-hours :", 3413.0},
    {"▀ Convert electron volts ▀", "Enter ev :", 1.519e-22},
    {"▀ Convert Mev ▀", "Enter Mev :", 1.519e-16},
};

// The prompt above takes the middle dot; these lines take the bullet.
constexpr ResultRow kEnergyRows[] = {
    {"%.3e Btu", times(1.0)},
    {"%.3e ergs", times(1.0 / 9.481e-11)},
    {"%.3e hp∙h", times(1.0 / 2545.0)},
    {"%.3e cal", times(1.0 / 0.003969)},
    {"%.3e kW∙h", times(1.0 / 3413.0)},
    {"%.3e ev", times(1.0 / 1.519e-22)},
    {"%.3e Mev", times(1.0 / 1.519e-16)},
    {"%.3e JOULE", times(1.0 / 0.0009481)},
};
static_assert(rows_well_formed(kEnergyRows));

constexpr UnitEntry kForceUnits[] = {
    {"▀ Convert Newtons ▀", "Enter Newtons :", 1.0},
    {"▀ Convert Dynes ▀", "Enter Dynes :", 1e-05},
    {"▀ Convert Pounds ▀", "Enter Pounds :", 4.448},
};

constexpr ResultRow kForceRows[] = {
    {"%.3e Pounds", times(0.2248)},
    {"%.3e Newtons", times(1.0)},
    {"%.3e Dynes", times(100000.0)},
};
static_assert(rows_well_formed(kForceRows));

}  // namespace

void convert_energy(int code) { convert_family({kEnergyUnits, kEnergyRows, LineStyle::pattern}, code); }

void convert_force(int code) { convert_family({kForceUnits, kForceRows, LineStyle::pattern}, code); }
