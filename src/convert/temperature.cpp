// Temperature: every entry goes to kelvin first, then back out, so a
// Fahrenheit entry is shown again after the round trip.
#include "convert/catalogue.h"
#include "convert/conversion_entry.h"
#include "convert/conversion_lines.h"

namespace {

struct TemperatureEntry {
    const char* heading;
    const char* prompt;
};

constexpr TemperatureEntry kTemperatureEntries[] = {
    {"▀ Convert Kelvin ▀", "Enter temperature in Kelvin :"},
    {"▀ Convert Celsius ▀", "Enter temperature in Celsius :"},
    {"▀ Convert Farenheit ▀", "Enter temperature in Farenheit :"},
};

double to_kelvin(int code, double t) {
    switch (code) {
        case 0: return t;
        case 1: return 273.0 + t;
        default: return ((t - 32.0) * 5.0) * (1.0 / 9.0) + 273.0;
    }
}

}  // namespace

void convert_temperature(int code) {
    if (code < 0 || code > 2) code = 2;
    const TemperatureEntry& entry = kTemperatureEntries[code];
    double entered = 0.0;
    if (enter_conversion_value(entry.heading, entry.prompt, entered) != 0) return;
    // No check against absolute zero: what is typed is converted.
    const double kelvin = to_kelvin(code, entered);
    const double celsius = kelvin - 273.0;
    const double fahrenheit = celsius * 1.8 + 32.0;
    show_pattern_line(13, "%.3lf °F", fahrenheit);
    show_pattern_line(14, "%.3lf °C", celsius);
    show_pattern_line(15, "%.3lf °K", kelvin);
}
