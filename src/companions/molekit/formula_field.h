// The formula field both chemistry screens share: typed, read, and pointed
// at where it goes wrong.
#pragma once
#include <optional>
#include <string>

#include "companions/molekit/formula.h"

// A formula typed at (row, col) after the caption "Formula :". A formula
// that cannot be read gets its message on the MESSAGES line and a ^ under
// the place, and the field asks again. None for Escape. text keeps what
// was typed, so that the field shows it again next time.
std::optional<Composition> ask_formula(int row, int col, std::string& text);

// The molar mass in five significant figures, as the atomic weights give it: 18.015, 249.68.
std::string molar_mass_text(double grams_per_mole);
