// The two matrix tools of the Math Functions menu: two equations in an
// augmented 2 by 3 matrix, and three in a 3 by 4 one.
#pragma once

void matrix_2x3();
void matrix_3x4();

// What each tool is, for the catalogue: its entries, its results and its
// formulas, over the tool's own computation.
namespace solver { struct Description; }
const solver::Description& matrix_2x3_described();
const solver::Description& matrix_3x4_described();
