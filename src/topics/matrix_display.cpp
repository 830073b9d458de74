/*
 * Draws the framed boxes of the matrix tools and fills them with numbers that must fit their
 * cells. show_matrix_row works out the width of a cell from the column list and the box, and
 * cell_text chooses a form of the number that fits it.
 */
#include "topics/matrix_display.h"

#include <algorithm>

#include "common/number_format.h"
#include "common/program_values.h"
#include "winkit/screen.h"

namespace matrix {

namespace {

constexpr int kFrameStyle = 4;

}  // namespace

void draw_matrix_box(const MatrixBox& box) {
    const int attr = colours().menu_box;
    draw_box(box.top, box.left, attr, box.rows, box.cols, kFrameStyle);
    put_text(box.top, box.caption_col, attr, box.caption);
}

std::string cell_text(double value, int decimals, int width) {
    std::string text = c_format("%.*lf", decimals, value);
    // Gives up decimals until the text fits. For 123456.789 with 2 decimals and 6 cells,
    // 123456.79, 1.23e+05 and 1.2e+05 are too wide, and 1e+05 is taken.
    for (int d = decimals; text_width(text) > width && d >= 0; --d) text = c_format("%.*e", d, value);
    // A negative width is raised to 0 first, as the cast would turn it into a huge count.
    return text_width(text) <= width ? text : std::string(static_cast<std::size_t>(std::max(width, 0)), '*');
}

void show_matrix_row(const MatrixBox& box, int row, std::span<const int> cols, std::span<const double> values,
                     int decimals) {
    for (std::size_t n = 0; n < cols.size() && n < values.size(); ++n) {
        const int width = n + 1 < cols.size() ? cols[n + 1] - cols[n] - 1 : box.right_edge() - cols[n] + 1;
        put_text(row, cols[n], colours().menu_text, cell_text(values[n], decimals, width));
    }
}

}  // namespace matrix
