// The Physics - Level 2 solvers whose flow is their own, each written on the
// solver steps from its description.
#pragma once
#include <span>
#include <string_view>

#include "solver/description.h"

namespace physics_level2 {

// First all three values, then one at a time through "Modify Select".
void projectile_flow(const solver::Description& d);
// The density menu between the prompts, and the coefficient asked until valid.
void drag_force_flow(const solver::Description& d);
// The density's row, and its menu: where it opens, under the velocity's
// echo, and its items.
inline constexpr int kDensityRow = 13;
inline constexpr int kDensityMenuTop = kDensityRow, kDensityMenuLeft = 50;
std::span<const std::string_view> density_items();
// Rows of three fields, one row per particle.
void centre_of_mass_flow(const solver::Description& d);

// A particle's row (row 9 + n): its "Enter Mass n >" text, then a field and
// a label for each of the mass, the X distance and the Y distance. A field
// holds what it can before the label after it.
struct ParticleField {
    std::string_view label;  // written before the field
    int label_col, field_col, last_col;
};
inline constexpr ParticleField kParticleFields[] = {
    {"Enter Mass n >", 5, 21, 27},
    {"X Distance >", 29, 42, 49},
    {"Y Distance >", 51, 64, 76},
};
// The sums shown under the rows: each result line's row, column and label.
struct SumLine {
    int row, col;
    std::string_view label, unit;
};
inline constexpr SumLine kCentreSums[] = {
    {20, 6, "Mass total     :", " kg"},
    {20, 46, "Sum of X   :", " kg·m"},
    {21, 46, "Sum of Y   :", " kg·m"},
};
// The centre itself, "Center of mass : (x,y)", each coordinate in at most
// twelve cells.
inline constexpr int kCentreRow = 19, kCentreCol = 6;

}  // namespace physics_level2
