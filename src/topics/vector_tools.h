// The six vector tools of the Math Functions menu, each run until the user
// leaves it.
#pragma once

void rect_to_polar();
void polar_to_rect();
void sum_polar_vectors();
void sum_rect_vectors();
void unit_vector();
void dot_cross_cosine();
