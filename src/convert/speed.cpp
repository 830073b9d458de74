// Speed: each entry unit computes the six speeds in its own order and
// hands them to the shared speed table.
#include "convert/catalogue.h"
#include "convert/conversion_entry.h"
#include "convert/conversion_lines.h"

namespace {

// The entry reports success as 0; this turns it into true, and on false the converters return
// without drawing the table.
bool ask(const char* heading, const char* prompt, double& speed) {
    return enter_conversion_value(heading, prompt, speed) == 0;
}

}  // namespace

void convert_speed_miles_per_hour() {
    double s = 0.0;
    if (!ask("▀ Convert Miles/Hour ▀", "Enter Miles per Hour     :", s)) return;
    // Every other speed but the typed one is built on this: 60 mi/hr is 88 ft/s, then 1056 in/s
    // and 26.8224 m/s.
    const double ft_s = 5280.0 * s * (1.0 / 3600.0);
    const double in_s = ft_s * 12.0;
    const double m_s = ft_s * 0.3048;
    const double km_s = m_s * 0.001;
    const double km_hr = km_s * 3600.0;
    // Six doubles in a row, so the compiler cannot catch two swapped. The typed value goes in as
    // it is, not back from a product.
    show_speed_table(s, m_s, km_s, km_hr, in_s, ft_s);
}

void convert_speed_feet_per_second() {
    double s = 0.0;
    if (!ask("▀ Convert Feet/sec ▀", "Enter Feet/sec   :", s)) return;
    const double in_s = 12.0 * s;
    const double m_s = 0.3048 * s;
    const double km_s = m_s * 0.001;
    const double km_hr = km_s * 3600.0;
    // A rounded factor, not 3600/5280: 88 ft/s shows as 60.00192 mi/hr, though 60 mi/hr entered
    // gives 88 ft/s.
    const double mi_hr = 0.68184 * s;
    show_speed_table(mi_hr, m_s, km_s, km_hr, in_s, s);
}

void convert_speed_km_per_hour() {
    double s = 0.0;
    if (!ask("▀ Convert Kilometers/Hour ▀", "Enter Km/Hr :", s)) return;
    const double ft_s = 0.9113 * s;
    const double in_s = ft_s * 12.0;
    const double km_s = (1.0 / 3600.0) * s;
    const double m_s = km_s * 1000.0;
    const double mi_hr = 0.6214 * s;
    show_speed_table(mi_hr, m_s, km_s, s, in_s, ft_s);
}

void convert_speed_metres_per_second(int code) {
    const bool centimetres = code == 1;
    double s = 0.0;
    if (!ask(centimetres ? "▀ Convert cm/sec ▀" : "▀ Convert m/sec ▀",
             centimetres ? "Enter cm/sec   :" : "Enter meters/sec   :", s))
        return;
    // Everything below starts from metres per second: 250 cm/s becomes 2.5 m/s, then 8.2025 ft/s
    // and 9 km/hr. The table multiplies by 100 again for its cm/s line.
    const double m_s = centimetres ? 0.01 * s : s;
    const double ft_s = 3.281 * m_s;
    const double in_s = ft_s * 12.0;
    const double km_s = 0.001 * m_s;
    const double km_hr = km_s * 3600.0;
    const double mi_hr = 2.23704 * m_s;
    show_speed_table(mi_hr, m_s, km_s, km_hr, in_s, ft_s);
}
