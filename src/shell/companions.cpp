#include "shell/companions.h"

// Placeholder until this piece is built.
const Companion kFormlist{}, kOhmwise{}, kCurvex{}, kMolekit{}, kSpinlab{}, kDrifter{};
void run_companion(const Companion&, bool) {}
void report_missing_program(const std::string&) {}
void shell_to_dos() {}
