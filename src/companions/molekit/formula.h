// Chemical formulas as chemists write them: element symbols with counts,
// groups in ( ) or [ ] with a count after them, and hydrates joined by a dot
// ("·" or "."), each part with a count before it: CuSO4·5H2O, K4[Fe(CN)6].
#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "companions/molekit/elements.h"

struct ElementCount {
    const Element* element;
    double atoms;  // in one formula unit
};

// The elements in the order the formula first names them.
using Composition = std::vector<ElementCount>;

struct FormulaError {
    std::size_t position;  // the character the message is about
    std::string message;
};

// Reads a formula typed in code page 437 (the screen's own characters).
std::variant<Composition, FormulaError> read_formula(std::string_view cp437);

double molar_mass(const Composition& c);  // g/mol
// Whether an element of the formula has only a mass number, not a standard atomic weight.
bool uses_mass_number(const Composition& c);
