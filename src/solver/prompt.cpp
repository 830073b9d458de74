#include "solver/prompt.h"

// Placeholder until this piece is built.
int prompt_value(int, int, int, int, double& value, std::string_view, std::string_view) { value = 0.0; return 1; }
void recall_register(double& value) { value = 0.0; }
void clear_solver_work_area() {}
