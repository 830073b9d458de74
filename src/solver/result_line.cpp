#include "solver/result_line.h"

// Placeholder until this piece is built.
std::string result_text(std::string_view, double, std::string_view) { return {}; }
void show_result(int, int, int, std::string_view, double, std::string_view) {}
void show_int_result(int, int, int, std::string_view, int, std::string_view) {}
int decimal_digits(int) { return 3; }
