/*
 * Writers for the result column: each fixes the column and the menu text colour and passes the
 * value on to the screen's result functions. The row is either the first result row or the
 * caller's. The speed table sends its lines through the unit writer one by one, so they share its
 * form.
 */
#include "convert/conversion_lines.h"

#include "common/program_values.h"
#include "solver/result_line.h"
#include "winkit/screen.h"

using namespace conversion_layout;

void show_conversion_line(std::string_view label, std::string_view unit, double value) {
    show_result(result_top, result_col, colours().menu_text, label, value, unit);
}

void show_speed_table(double miles_per_hour, double metres_per_second, double km_per_second,
                      double km_per_hour, double inches_per_second, double feet_per_second) {
    struct Line {
        std::string_view unit;
        double value;
    };
    const Line lines[] = {
        {" km/hr", km_per_hour},
        {" km/s", km_per_second},
        {" m/s", metres_per_second},
        {" cm/s", 100.0 * metres_per_second},
        {" ft/s", feet_per_second},
        {" in/s", inches_per_second},
        {" ft/min", 60.0 * feet_per_second},
        {" mi/hr", miles_per_hour},
        {" mi/min", miles_per_hour / 60.0},
    };
    // Nine lines from row 13 end on row 21, the last row the utility clears; a tenth would stay
    // behind on the next choice.
    int row = result_top;
    for (const Line& line : lines) show_unit_line(row++, line.unit, line.value);
}

void show_pattern_line(int row, const char* pattern, double value) {
    show_pattern_result(row, result_col, colours().menu_text, pattern, value);
}

void show_unit_line(int row, std::string_view unit, double value) {
    show_result(row, result_col, colours().menu_text, "", value, unit);
}
