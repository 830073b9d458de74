// The labelled number of the mathematics tools: three decimals for values of
// ordinary size, the exponent form for the very small, the large and zero.
#pragma once
#include <string>
#include <string_view>

// The number as show_math_value writes it.
std::string math_value_text(double value);

// The label at (row, col) and, right behind it with no blank, the number.
void show_math_value(int row, int col, int attr, std::string_view label, double value);
