// The information screens of Electrostatics and Quantum Physics: the line
// counts their boxes were laid out for, and the lines they must quote.
#include <gtest/gtest.h>

#include <algorithm>

#include "topics/electrostatics_info.h"
#include "topics/quantum_info.h"

namespace {

// Checks each information text in two ways: how many lines stand before its "end" line, and
// whether one given line occurs in it. A table pairs the texts with both expectations, and the
// subject names the one that fails. The count is the distance to the first line equal to "end";
// without such a line it is the whole length of the block.
std::size_t lines_before_end(TextBlock block) {
    return static_cast<std::size_t>(std::ranges::find(block, std::string_view("end")) - block.begin());
}

// Whole lines are compared, so leading blanks matter and a part of a line is no match.
bool quotes(TextBlock block, std::string_view line) { return std::ranges::find(block, line) != block.end(); }

TEST(ElectroQuantumInfo, LineCountsAndQuotedLines) {
    struct Case {
        const char* subject;
        TextBlock block;
        std::size_t lines;
        std::string_view quoted;
    } cases[] = {
        {"Coulombs Law", coulomb_info(), 15, "The formula used is:  Fe = k*(q1*q2)/r^2"},
        {"Coulombs Law", coulomb_info(), 15, "k contains the permittivity of free space."},
        {"Field/Voltage", field_voltage_info(), 13, "by the formula:  E = q/(4*π*εo*r²) where q = charge, εo"},
        {"Field/Voltage", field_voltage_info(), 13, "particle. The formula V = q/(4*π*εo*r) is used to"},
        {"Magnetic Field", magnetic_field_info(), 16, "                     Fb=force of field, B=Field vector"},
        {"Compton Shift", compton_info(), 16, "Lambda = (h/(Mo*c))*(1-cos(theta))"},
        {"Spectral Radiancy", spectral_radiancy_info(), 12, "Where Wiens constant = 2.898E-3 m-°K"},
        {"Uncertainty Principle", uncertainty_info(), 12, "Formulas Used: delta X * delta P >= h/(4*PIE)"},
        {"Uncertainty Principle", uncertainty_info(), 12, "               delta E * delta T >= h/(4*PIE)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lines_before_end(c.block), c.lines) << c.subject;
        EXPECT_TRUE(quotes(c.block, c.quoted)) << c.subject;
    }
}

}  // namespace
