/*
 * Ties the menu's texts to the converters through one table, so that what is shown and what is run
 * come from the same row. An item number, counted from 1, picks the row, and the row's function is
 * called with the row's code. Converters that take no code are wrapped to fit the shared function
 * type. The calculator is the exception: it comes from the caller and is run outside the table.
 */
#include "convert/conversion_menu.h"

#include <string_view>

#include "convert/catalogue.h"
#include "convert/conversion_entry.h"
#include "winkit/screen.h"

namespace {

struct ConversionItem {
    std::string_view label;
    void (*action)(int code);
    // Picks the entry unit inside the converter, so it must follow that converter's own order:
    // "Length miles" passes 2, and miles stand at index 2 of the length units.
    int code;
};

// These wrappers drop the code, so their rows carry 0.
void speed_mph(int) { convert_speed_miles_per_hour(); }
void speed_fps(int) { convert_speed_feet_per_second(); }
void speed_kmh(int) { convert_speed_km_per_hour(); }
void light_years(int) { convert_light_years(); }
void radians_to_degrees(int) { convert_radians_to_degrees(); }
void degrees_to_radians(int) { convert_degrees_to_radians(); }
void slugs_to_kilograms(int) { convert_slugs_to_kilograms(); }
void kilograms_to_slugs(int) { convert_kilograms_to_slugs(); }
void pressure(int) { convert_pressure(); }
void save_to_register(int) { save_number_to_register(); }

// Laid out row by row in three columns: the first column holds 1, 4, 7, ...
// Item 39 takes the middle dot, item 42 the bullet.
constexpr ConversionItem kItems[] = {
    {"Velocity mi/hr", speed_mph, 0},
    {"Length miles", convert_length, 2},
    {"Area sq meter", convert_area, 0},
    {"Velocity ft/s", speed_fps, 0},
    {"Length feet", convert_length, 1},
    {"Area sq foot", convert_area, 1},
    {"Velocity m/s", convert_speed_metres_per_second, 0},
    {"Length meters", convert_length, 3},
    {"Area sq cm", convert_area, 2},
    {"Velocity km/hr", speed_kmh, 0},
    {"Length inches", convert_length, 5},
    {"Area sq inch", convert_area, 3},
    {"Velocity cm/s", convert_speed_metres_per_second, 1},
    {"Length km", convert_length, 4},
    {"Area sq mile", convert_area, 4},
    {"Vol Cubic meter", convert_volume, 0},
    {"Length Angstrom", convert_length, 0},
    {"Light Years", light_years, 0},
    {"Vol Cubic cm", convert_volume, 1},
    {"Radian to Deg", radians_to_degrees, 0},
    {"Degree to Rad", degrees_to_radians, 0},
    {"Vol Liter", convert_volume, 2},
    {"Slug - Kg", slugs_to_kilograms, 0},
    {"Kg     - Slug", kilograms_to_slugs, 0},
    {"Vol Cubic Foot", convert_volume, 3},
    {"Slug - Pounds", convert_pounds_slugs, 1},
    {"Pounds - Slug", convert_pounds_slugs, 0},
    {"Vol Cubic Inch", convert_volume, 4},
    {"Temp Kelvin", convert_temperature, 0},
    {"Temp Celsius", convert_temperature, 1},
    {"Vol US Gallon", convert_volume, 5},
    {"Temp Farenheit", convert_temperature, 2},
    {"Atmosphere", pressure, 0},
    {"Force-Newton", convert_force, 0},
    {"Force Dyne", convert_force, 1},
    {"Force- Pound", convert_force, 2},
    {"Energy - Btu", convert_energy, 0},
    {"Energy - erg", convert_energy, 1},
    {"Energy - hp·h", convert_energy, 2},
    {"Energy - JOULE", convert_energy, 3},
    {"Energy - cal", convert_energy, 4},
    {"Energy - kW∙h", convert_energy, 5},
    {"Energy - ev", convert_energy, 6},
    {"Energy - Mev", convert_energy, 7},
    {"SAVE TO REG", save_to_register, 0},
    {"SV Calculator", nullptr, 0},  // the calculator the utility was given
    {"Goto Main Menu", nullptr, 0},
};
// Item numbers are positions in the table, so a row added or removed stops the build here until
// the header's constants follow. Swapped rows are not noticed: "SAVE TO REG" and the calculator
// must stay at 45 and 46.
static_assert(std::size(kItems) == kLeaveItem);

constexpr auto kLabels = item_texts<kItems, &ConversionItem::label>();

}  // namespace

MenuItems conversion_menu_items() { return kLabels; }

void run_conversion_item(int item, void (*calculator)()) {
    if (item < 1 || item > static_cast<int>(std::size(kItems))) return;
    // Handled before the lookup because the calculator's row has no action; the caller's function
    // must not be null here.
    if (item == kCalculatorItem) {
        clear_screen();
        calculator();
        return;
    }
    // Items count from 1 and the array from 0: item 5 reads kItems[4], "Length feet", and calls
    // convert_length(1).
    const ConversionItem& chosen = kItems[item - 1];
    // Item 47 passes the range check but has a null action, so it does nothing here; the utility's
    // loop ends on it first.
    if (chosen.action) chosen.action(chosen.code);
}
