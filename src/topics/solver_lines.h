// Small drawing steps the topic solvers share, in the colours the solver
// screens always use.
#pragma once
#include <string_view>

// A heading line of a solver, in the menu box colour.
void write_heading(int row, int col, std::string_view text);

// The caption shown once the user has picked the quantity to solve for.
struct SolveFor {
    std::string_view caption;
    int col;
};

// Clears the variable menu's columns (49 to 78) from clear_top to
// clear_bottom and shows the caption box at caption_row.
void show_solve_for(int clear_top, int clear_bottom, int caption_row, const SolveFor& solve_for);

// A result that cannot be computed from the values given, in the error
// message colour at the result's place.
void write_error_line(int row, int col, std::string_view text);
