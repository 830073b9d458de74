// Reading chemical formulas and their molar masses, and the element table
// they stand on. The molar masses are the textbook values from the IUPAC
// abridged atomic weights, worked out by hand.
#include <cmath>
#include <set>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "companions/molekit/elements.h"
#include "companions/molekit/formula.h"
#include "companions/molekit/formula_field.h"
#include "platform/cp437.h"

namespace {

// Reads a formula that is meant to be valid. A mistake is recorded as a failure without ending the
// test, and an empty composition comes back, so the remaining cases of a loop still run.
Composition composition(const std::string& utf8) {
    auto read = read_formula(platform::utf8_to_cp437(utf8));
    if (const auto* error = std::get_if<FormulaError>(&read)) ADD_FAILURE() << utf8 << ": " << error->message;
    return std::holds_alternative<Composition>(read) ? std::get<Composition>(read) : Composition{};
}

TEST(Formula, MolarMassesOfWorkedFormulas) {
    struct Case {
        const char* formula;
        double grams_per_mole;  // by hand from the abridged weights
        const char* shown;      // five significant figures
    };
    // For example, CuSO4 is 63.546 + 32.06 + 4 x 15.999 = 159.602, and 5 x 18.015 = 90.075 more
    // gives 249.677. A full stop serves as well as the raised dot, a count in front multiplies
    // what follows it, and blanks are passed over.
    const Case cases[] = {
        {"H2O", 18.015, "18.015"},
        {"CuSO4·5H2O", 249.677, "249.68"},
        {"CuSO4.5H2O", 249.677, "249.68"},
        {"Ca3(PO4)2", 310.174, "310.17"},
        {"K4[Fe(CN)6]", 368.345, "368.35"},
        {"NaCl", 58.44, "58.440"},
        {"2H2O", 36.03, "36.030"},
        {"H", 1.008, "1.0080"},
        {"  Ca3 (PO4)2 ", 310.174, "310.17"},
        {"C60", 720.66, "720.66"},
    };
    for (const Case& c : cases) {
        const double m = molar_mass(composition(c.formula));
        EXPECT_NEAR(m, c.grams_per_mole, 1e-9) << c.formula;
        // Trailing zeros count as figures: 58.44 is shown as 58.440 and 1.008 as 1.0080.
        EXPECT_EQ(molar_mass_text(m), c.shown) << c.formula;
    }
}

TEST(Formula, ElementsInTheOrderFirstNamedWithTheirAtoms) {
    const Composition c = composition("CuSO4·5H2O");
    // The loop below indexes arrays of four, so a different size has to end the test here.
    ASSERT_EQ(c.size(), 4u);
    const char* symbols[] = {"Cu", "S", "O", "H"};
    const double atoms[] = {1, 1, 9, 10};
    for (std::size_t i = 0; i < c.size(); ++i) {
        EXPECT_EQ(c[i].element->symbol, symbols[i]);
        // Oxygen comes in both parts, 4 in the sulfate and 5 in the water; the 9 atoms are added
        // up in the place where it was first named.
        EXPECT_EQ(c[i].atoms, atoms[i]);
    }
    EXPECT_FALSE(uses_mass_number(c));
    // Technetium has no standard atomic weight: its mass number 97 serves.
    const Composition pertechnetate = composition("TcO4");
    EXPECT_TRUE(uses_mass_number(pertechnetate));
    // 97 + 4 x 15.999 = 160.996.
    EXPECT_NEAR(molar_mass(pertechnetate), 160.996, 1e-9);
}

TEST(Formula, MistakesArePointedAt) {
    struct Case {
        const char* formula;
        std::size_t position;
        const char* message;
    };
    // Positions count characters from 0 in code page 437, so the second dot of CuSO4··H2O is at 6,
    // though each dot takes two bytes in UTF-8. An unclosed bracket is pointed at where it opens,
    // a wrong closing one where it stands. A dot can't stand inside brackets: in H2(O·H2) the
    // mistake is put at the bracket. Eight brackets may be nested, so the ninth, at 8, is refused.
    const Case cases[] = {
        {"", 0, "Type a formula, for example H2O or CuSO4·5H2O."},
        {"NaXy2", 2, "Unknown element symbol Xy."},
        {"Ca3(PO4", 3, "This ( is never closed."},
        {"K4[Fe(CN)6", 2, "This [ is never closed."},
        {"Ca3PO4)2", 6, "This ) closes nothing."},
        {"K4[Fe(CN)6)", 10, "This ) does not match the [ before it."},
        {"Mg()", 3, "Nothing stands between ( and )."},
        {"h2o", 0, "An element symbol begins with a capital letter."},
        {"H0", 1, "A count of 0 leaves nothing to count."},
        {"H10000", 1, "That count is too large (9999 at most)."},
        {"CuSO4·", 5, "Something should follow the dot."},
        {"CuSO4··H2O", 6, "A dot stands between two parts of a formula."},
        {"CuSO4·5", 6, "A count needs a formula after it."},
        {"SO4^2-", 3, "A formula has no ^ in it."},
        {"H2(O·H2)", 2, "This ( is never closed."},
        {"((((((((((H))))))))))", 8, "Too many brackets inside each other."},
    };
    for (const Case& c : cases) {
        const auto read = read_formula(platform::utf8_to_cp437(c.formula));
        // Without this stop, std::get below would throw on a formula that was wrongly accepted.
        ASSERT_TRUE(std::holds_alternative<FormulaError>(read)) << c.formula;
        EXPECT_EQ(std::get<FormulaError>(read).position, c.position) << c.formula;
        EXPECT_EQ(std::get<FormulaError>(read).message, c.message) << c.formula;
    }
}

TEST(Elements, AllHundredAndEighteenInOrderWithTheirWeights) {
    std::set<std::string_view> symbols;
    for (std::size_t i = 0; i < elements().size(); ++i) {
        const Element& e = elements()[i];
        EXPECT_EQ(e.number, static_cast<int>(i) + 1);
        EXPECT_TRUE(symbols.insert(e.symbol).second) << e.symbol;
        // Compares addresses: a lookup must give the table's own element, not an equal copy.
        EXPECT_EQ(find_element(e.symbol), &e);
        EXPECT_GT(atomic_weight(e), 0.0) << e.symbol;
        if (i > 0) {
            // Weights mostly rise with the number but not everywhere: from tellurium to iodine
            // they fall from 127.60 to 126.90. A fall of less than 2 is let through, a larger one
            // points to a mistyped weight.
            EXPECT_GT(atomic_weight(e), atomic_weight(elements()[i - 1]) - 2.0) << e.symbol;  // Ar, Co, Te, Np
        }
    }
    struct Spot {
        const char* symbol;
        const char* name;
        const char* weight;
    };
    // The weight is kept as text, so the zero at the end of 1.0080 survives and brackets can mark
    // a mass number given in place of a weight.
    const Spot spots[] = {{"H", "Hydrogen", "1.0080"},   {"O", "Oxygen", "15.999"}, {"S", "Sulfur", "32.06"},
                          {"Cu", "Copper", "63.546"},    {"Al", "Aluminium", "26.982"}, {"Cs", "Caesium", "132.91"},
                          {"Tc", "Technetium", "[97]"}, {"U", "Uranium", "238.03"}, {"Og", "Oganesson", "[294]"}};
    for (const Spot& s : spots) {
        const Element* e = find_element(s.symbol);
        ASSERT_NE(e, nullptr) << s.symbol;
        EXPECT_EQ(e->name, s.name);
        EXPECT_EQ(e->weight, s.weight);
    }
    // Case must match exactly. CO is carbon and oxygen in a formula, so it must not be found as
    // cobalt.
    EXPECT_EQ(find_element("CO"), nullptr);
    EXPECT_EQ(find_element("co"), nullptr);
}

}  // namespace
