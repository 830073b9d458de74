#include "topics/math_value.h"

#include "common/number_format.h"
#include "winkit/screen.h"

namespace {

bool ordinary_size(double v) { return (v >= 0.01 && v <= 100.0) || (v >= -100.0 && v <= -0.01); }

}  // namespace

std::string math_value_text(double value) {
    return c_format(ordinary_size(value) ? "%.3lf" : "%1.3e", value);
}

void show_math_value(int row, int col, int attr, std::string_view label, double value) {
    put_text(row, col, attr, std::string(label) + math_value_text(value));
}
