// The boxes of the matrix tools and the entries inside them.
#pragma once
#include <span>
#include <string>
#include <string_view>

namespace matrix {

struct MatrixBox {
    int top;
    int left;
    int rows;  // inside the frame
    int cols;
    std::string_view caption;
    int caption_col;
    int right_edge() const { return left + cols; }  // the last column inside
};

// The frame (single vertical, double horizontal edges) with its caption over the top edge.
void draw_matrix_box(const MatrixBox& box);

// An entry in at most width cells: fixed-point with the decimals given,
// else the exponent form, else stars; an entry is never cut, as a number cut
// short would read as another number.
std::string cell_text(double value, int decimals, int width);

// One row of entries at their columns inside the box, each within the cells
// up to the next entry (a blank kept between) or to the box's inside edge.
void show_matrix_row(const MatrixBox& box, int row, std::span<const int> cols, std::span<const double> values,
                     int decimals);

}  // namespace matrix
