/*
 * Keeps the elements in one constant table, stored in order of atomic number, and answers
 * questions about them from that table. A weight stays text, so a screen can print it with its
 * exact digits, and it becomes a number only when a calculation asks for it. The text also carries
 * a flag: a leading bracket marks a mass number, and both weight functions look for that bracket.
 * What the lookups hand out refers to the table itself, which lives as long as the program, so
 * callers may keep the pointers but own nothing.
 */
#include "companions/molekit/elements.h"

#include <algorithm>

#include "common/number_format.h"

namespace {

// Standard atomic weights as IUPAC's abridged table gives them, with the
// digits it gives (1.0080 keeps its zero). An element without a standard
// atomic weight has, in brackets, the mass number of its longest-lived
// isotope, which is what a chemist would put into a molar mass.
constexpr std::array<Element, 118> kElements = {{
    {1, "H", "Hydrogen", "1.0080"},
    {2, "He", "Helium", "4.0026"},
    {3, "Li", "Lithium", "6.94"},
    {4, "Be", "Beryllium", "9.0122"},
    {5, "B", "Boron", "10.81"},
    {6, "C", "Carbon", "12.011"},
    {7, "N", "Nitrogen", "14.007"},
    {8, "O", "Oxygen", "15.999"},
    {9, "F", "Fluorine", "18.998"},
    {10, "Ne", "Neon", "20.180"},
    {11, "Na", "Sodium", "22.990"},
    {12, "Mg", "Magnesium", "24.305"},
    {13, "Al", "Aluminium", "26.982"},
    {14, "Si", "Silicon", "28.085"},
    {15, "P", "Phosphorus", "30.974"},
    {16, "S", "Sulfur", "32.06"},
    {17, "Cl", "Chlorine", "35.45"},
    {18, "Ar", "Argon", "39.95"},
    {19, "K", "Potassium", "39.098"},
    {20, "Ca", "Calcium", "40.078"},
    {21, "Sc", "Scandium", "44.956"},
    {22, "Ti", "Titanium", "47.867"},
    {23, "V", "Vanadium", "50.942"},
    {24, "Cr", "Chromium", "51.996"},
    {25, "Mn", "Manganese", "54.938"},
    {26, "Fe", "Iron", "55.845"},
    {27, "Co", "Cobalt", "58.933"},
    {28, "Ni", "Nickel", "58.693"},
    {29, "Cu", "Copper", "63.546"},
    {30, "Zn", "Zinc", "65.38"},
    {31, "Ga", "Gallium", "69.723"},
    {32, "Ge", "Germanium", "72.630"},
    {33, "As", "Arsenic", "74.922"},
    {34, "Se", "Selenium", "78.971"},
    {35, "Br", "Bromine", "79.904"},
    {36, "Kr", "Krypton", "83.798"},
    {37, "Rb", "Rubidium", "85.468"},
    {38, "Sr", "Strontium", "87.62"},
    {39, "Y", "Yttrium", "88.906"},
    {40, "Zr", "Zirconium", "91.222"},
    {41, "Nb", "Niobium", "92.906"},
    {42, "Mo", "Molybdenum", "95.95"},
    {43, "Tc", "Technetium", "[97]"},
    {44, "Ru", "Ruthenium", "101.07"},
    {45, "Rh", "Rhodium", "102.91"},
    {46, "Pd", "Palladium", "106.42"},
    {47, "Ag", "Silver", "107.87"},
    {48, "Cd", "Cadmium", "112.41"},
    {49, "In", "Indium", "114.82"},
    {50, "Sn", "Tin", "118.71"},
    {51, "Sb", "Antimony", "121.76"},
    {52, "Te", "Tellurium", "127.60"},
    {53, "I", "Iodine", "126.90"},
    {54, "Xe", "Xenon", "131.29"},
    {55, "Cs", "Caesium", "132.91"},
    {56, "Ba", "Barium", "137.33"},
    {57, "La", "Lanthanum", "138.91"},
    {58, "Ce", "Cerium", "140.12"},
    {59, "Pr", "Praseodymium", "140.91"},
    {60, "Nd", "Neodymium", "144.24"},
    {61, "Pm", "Promethium", "[145]"},
    {62, "Sm", "Samarium", "150.36"},
    {63, "Eu", "Europium", "151.96"},
    {64, "Gd", "Gadolinium", "157.25"},
    {65, "Tb", "Terbium", "158.93"},
    {66, "Dy", "Dysprosium", "162.50"},
    {67, "Ho", "Holmium", "164.93"},
    {68, "Er", "Erbium", "167.26"},
    {69, "Tm", "Thulium", "168.93"},
    {70, "Yb", "Ytterbium", "173.05"},
    {71, "Lu", "Lutetium", "174.97"},
    {72, "Hf", "Hafnium", "178.49"},
    {73, "Ta", "Tantalum", "180.95"},
    {74, "W", "Tungsten", "183.84"},
    {75, "Re", "Rhenium", "186.21"},
    {76, "Os", "Osmium", "190.23"},
    {77, "Ir", "Iridium", "192.22"},
    {78, "Pt", "Platinum", "195.08"},
    {79, "Au", "Gold", "196.97"},
    {80, "Hg", "Mercury", "200.59"},
    {81, "Tl", "Thallium", "204.38"},
    {82, "Pb", "Lead", "207.2"},
    {83, "Bi", "Bismuth", "208.98"},
    {84, "Po", "Polonium", "[209]"},
    {85, "At", "Astatine", "[210]"},
    {86, "Rn", "Radon", "[222]"},
    {87, "Fr", "Francium", "[223]"},
    {88, "Ra", "Radium", "[226]"},
    {89, "Ac", "Actinium", "[227]"},
    {90, "Th", "Thorium", "232.04"},
    {91, "Pa", "Protactinium", "231.04"},
    {92, "U", "Uranium", "238.03"},
    {93, "Np", "Neptunium", "[237]"},
    {94, "Pu", "Plutonium", "[244]"},
    {95, "Am", "Americium", "[243]"},
    {96, "Cm", "Curium", "[247]"},
    {97, "Bk", "Berkelium", "[247]"},
    {98, "Cf", "Californium", "[251]"},
    {99, "Es", "Einsteinium", "[252]"},
    {100, "Fm", "Fermium", "[257]"},
    {101, "Md", "Mendelevium", "[258]"},
    {102, "No", "Nobelium", "[259]"},
    {103, "Lr", "Lawrencium", "[266]"},
    {104, "Rf", "Rutherfordium", "[267]"},
    {105, "Db", "Dubnium", "[268]"},
    {106, "Sg", "Seaborgium", "[269]"},
    {107, "Bh", "Bohrium", "[270]"},
    {108, "Hs", "Hassium", "[269]"},
    {109, "Mt", "Meitnerium", "[278]"},
    {110, "Ds", "Darmstadtium", "[281]"},
    {111, "Rg", "Roentgenium", "[282]"},
    {112, "Cn", "Copernicium", "[285]"},
    {113, "Nh", "Nihonium", "[286]"},
    {114, "Fl", "Flerovium", "[290]"},
    {115, "Mc", "Moscovium", "[290]"},
    {116, "Lv", "Livermorium", "[293]"},
    {117, "Ts", "Tennessine", "[294]"},
    {118, "Og", "Oganesson", "[294]"},
}};

}  // namespace

// Gives the table by reference, without a copy. The entry for atomic number z is at index z - 1,
// so gold, 79, is at index 78; code that indexes by number depends on the rows staying in this
// order without gaps.
const std::array<Element, 118>& elements() { return kElements; }

// Compares the whole symbol, letter case included: "Co" gives cobalt, while "CO" and "co" match
// nothing. The formula reader relies on this to tell cobalt from carbon followed by oxygen. A null
// result means an unknown symbol and must be checked before use.
const Element* find_element(std::string_view symbol) {
    const auto it = std::find_if(kElements.begin(), kElements.end(), [&](const Element& e) { return e.symbol == symbol; });
    // The address is that of the table entry, not of a copy, so two lookups of one symbol give the
    // same pointer. Compositions rely on this when they compare elements by pointer to merge their
    // counts.
    return it == kElements.end() ? nullptr : &*it;
}

// Looks at the first character alone, which needs a weight that is not empty; each row of the
// table has one. A new row with a mass number must keep its opening bracket, or it will pass for a
// standard weight.
bool has_standard_weight(const Element& e) { return e.weight.front() != '['; }

// Turns the text of the table into a number: "12.011" is read as it stands, and "[97]" counts as
// 97.
double atomic_weight(const Element& e) {
    // The opening bracket has to go first, because a number cannot begin with it. What is left of
    // "[97]" is "97]", so the conversion must end at the closing bracket and keep the 97.
    return c_atof(has_standard_weight(e) ? e.weight : e.weight.substr(1));
}
