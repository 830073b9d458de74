// The formula field both chemistry screens share: typed, read, and pointed
// at where it goes wrong.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "companions/molekit/formula.h"

// A formula typed at (row, col) after the caption "Formula :". A formula
// that cannot be read gets its message on the MESSAGES line and a ^ under
// the place, and the field asks again. None for Escape. text keeps what
// was typed, so that the field shows it again next time.
std::optional<Composition> ask_formula(int row, int col, std::string& text);

// The molar mass in five significant figures, as the atomic weights give it: 18.015, 249.68.
std::string molar_mass_text(double grams_per_mole);

// A screen of the formula field: the heading and the explanation under it,
// the field on row 7, and each formula read handed to use, until Escape.
void run_formula_screen(std::string_view keys, std::string_view heading, std::string_view explanation,
                        const std::function<void(const Composition&)>& use);
