/*
 * Clears and draws areas of the text screen, laying down the blank region or box first and then
 * writing over it, so the order of calls decides what stays visible.
 */
#include "winkit/areas.h"

#include "platform/machine.h"
#include "winkit/screen.h"

void clear_work_area() {
    auto& v = platform::machine().video;
    for (int r = 3; r <= 21; ++r)
        for (int c = 1; c <= 78; ++c) v.at(r, c) = {' ', 0};
}

void draw_divided_box(int top, int left, int attr, int height, int width, int style, int divider) {
    if (divider >= height) kit_error(3);
    // Any other style falls back to 1, which also keeps the index into kJoins within its four
    // entries.
    if (style < 1 || style > 4) style = 1;
    struct Joins {
        const char* left;
        const char* line;
        const char* right;
    };
    static constexpr Joins kJoins[] = {{"╠", "═", "╣"}, {"├", "─", "┤"}, {"╟", "─", "╢"}, {"╞", "═", "╡"}};
    draw_box(top, left, attr, height, width, style);
    if (divider <= 0) return;
    const Joins& j = kJoins[style - 1];
    const int row = top + divider;
    set_cursor(row, left);
    write_cells(attr, 1, j.left);
    set_cursor(row, left + 1);
    write_cells(attr, width, j.line);
    set_cursor(row, left + width + 1);
    write_cells(attr, 1, j.right);
}

void show_caption_box(int top, int left, int frame_attr, int text_attr, std::string_view text) {
    const int n = text_width(text);
    // Clears just the box's outer extent: six cells of text at left 10 put its right edge in
    // column 20, left + n + 4.
    clear_region(top, left, top + 2, left + n + 4);
    draw_box(top, left, frame_attr, 1, n + 3, 1);
    put_text(top + 1, left + 2, text_attr, text);
}
