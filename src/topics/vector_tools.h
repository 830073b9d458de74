// The six vector tools of the Math Functions menu, each run until the user
// leaves it.
#pragma once

void rect_to_polar();
void polar_to_rect();
void sum_polar_vectors();
void sum_rect_vectors();
void unit_vector();
void dot_cross_cosine();

// What each tool is, for the catalogue: its entries, its results and its
// formulas, over the tool's own computation.
namespace solver { struct Description; }
const solver::Description& rect_to_polar_described();
const solver::Description& polar_to_rect_described();
const solver::Description& sum_polar_vectors_described();
const solver::Description& sum_rect_vectors_described();
const solver::Description& unit_vector_described();
const solver::Description& dot_cross_cosine_described();
