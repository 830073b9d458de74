// The 118 elements: symbol, name and atomic weight.
#pragma once
#include <array>
#include <string_view>

struct Element {
    int number;
    std::string_view symbol;
    std::string_view name;
    std::string_view weight;  // as written in the table: "1.0080", or "[97]" for a mass number
};

const std::array<Element, 118>& elements();  // by atomic number, from 1

// The element with exactly this symbol (case counts: Co is cobalt); none when unknown.
const Element* find_element(std::string_view symbol);

// Whether IUPAC gives a standard atomic weight, rather than a mass number.
bool has_standard_weight(const Element& e);

// The weight as a number, for a molar mass.
double atomic_weight(const Element& e);
