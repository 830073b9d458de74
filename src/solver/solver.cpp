#include "solver/solver.h"

// Placeholder until this piece is built.
Solver::Solver(std::string_view subject, TextBlock info, int info_row) : subject_(subject), info_(info), info_row_(info_row) {}
void Solver::begin_pass() const {}
void Solver::show_info() const {}
bool Solver::ask(int, int, std::string_view, std::string_view, double&) const { return false; }
bool Solver::ask_or_leave(int, int, std::string_view, std::string_view, double&) const { return false; }
bool Solver::ask_with_default(int, int, std::string_view, int, double, std::string_view, std::string_view, double&) const { return false; }
int Solver::choose(int, int, std::string_view, MenuItems, int&) const { return 0; }
bool Solver::offer_save(double) const { return true; }
bool Solver::another(int) const { return false; }
