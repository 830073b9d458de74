// Mass and angle conversions that give one answer line.
#include "convert/catalogue.h"
#include "convert/conversion_entry.h"
#include "convert/conversion_lines.h"

namespace {

struct SingleAnswer {
    const char* heading;
    const char* prompt;
    const char* label;
    const char* unit;
    // Answer units in one entered unit. The conversion is a plain product, so a scale with a
    // shifted zero, such as Celsius to Fahrenheit, does not fit this type.
    double factor;
};

// The angle factors are 180/3.14159265359 and its inverse as the program
// has always stored them, not ratios built on the full-precision pi.
constexpr SingleAnswer kPoundsToSlugs{"▀ Lb to Slug ▀", "Enter weight in lbs :", "Mass:", " slugs", 1.0 / 32.17};
// The same 32.17 serves both directions, so they agree: 2 slugs give 64.34 lbs, and 64.34 lbs give
// 2 slugs.
constexpr SingleAnswer kSlugsToPounds{"▀ Slug to Lb ▀", "Enter mass in slugs :", "Weight:", " lbs", 32.17};
// This factor and the 14.59 below are rounded separately, so the way back is not exact: 10 kg give
// 0.6852 slugs, which give 9.997 kg.
constexpr SingleAnswer kKilogramsToSlugs{"▀ Kilograms to Slugs ▀", "Enter mass in kg   :", "Mass:", " slugs", 0.06852};
constexpr SingleAnswer kSlugsToKilograms{"▀ Slugs to Kilograms ▀", "Enter mass in slugs :", "Mass:", " Kg", 14.59};
constexpr SingleAnswer kRadiansToDegrees{"▀ Radians to Degrees ▀", "Enter angle (in radians)  :", "Degrees:", " °",
                                         57.29577951307855};
constexpr SingleAnswer kDegreesToRadians{"▀ Degrees to Radians ▀", "Enter angle (in degrees)  :", "Radians:", " rads",
                                         0.017453292519944444};

void convert_single(const SingleAnswer& answer) {
    double entered = 0.0;
    // A nonzero result ends the conversion before any answer line is written.
    if (enter_conversion_value(answer.heading, answer.prompt, entered) != 0) return;
    show_conversion_line(answer.label, answer.unit, answer.factor * entered);
}

}  // namespace

// Only code 1 means slugs to pounds; any other value converts pounds to slugs.
void convert_pounds_slugs(int code) { convert_single(code == 1 ? kSlugsToPounds : kPoundsToSlugs); }
void convert_kilograms_to_slugs() { convert_single(kKilogramsToSlugs); }
void convert_slugs_to_kilograms() { convert_single(kSlugsToKilograms); }
void convert_radians_to_degrees() { convert_single(kRadiansToDegrees); }
void convert_degrees_to_radians() { convert_single(kDegreesToRadians); }
