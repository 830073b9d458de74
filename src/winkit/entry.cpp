#include "winkit/entry.h"

// Placeholder until this piece is built.
int edit_number(int, int, int, double& value, int) { value = 0.0; return 1; }
int edit_integer(int, int, int, int, int& value) { value = 0; return 1; }
double text_to_double(std::string_view) { return 0.0; }
int text_to_int16(std::string_view) { return 0; }
