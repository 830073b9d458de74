#include "winkit/menu_layout.h"

#include <algorithm>

#include "winkit/input.h"
#include "winkit/screen.h"

MenuLayout layout_menu(const MenuRequest& menu) {
    MenuLayout g;
    g.top = menu.top;
    g.left = menu.left;
    g.count = static_cast<int>(menu.items.size());
    g.columns = std::max(menu.columns, 1);  // no column count would divide by zero
    for (std::string_view item : menu.items) g.max_length = std::max(g.max_length, text_width(item));
    g.cell_width = g.max_length + 1;
    g.inner_width = g.columns * g.cell_width + 2;
    g.full_rows = g.count / g.columns;
    g.rows = g.full_rows + (g.count % g.columns != 0 ? 1 : 0);
    return g;
}

int MenuLayout::item_at(int col, int row) const {
    // Column boundaries lie two cells left of where the items start, so the
    // last two cells of an item belong to the next column.
    const int r = row - top - 1;
    const int offset = col - left;
    if (r < 0 || r >= rows || offset < 0) return 0;
    // Right of the last column's boundary is still the last column, never
    // the first item of the next row.
    const int c = std::min(offset / cell_width, columns - 1);
    const int item = r * columns + c + 1;
    return item <= count ? item : 0;
}

std::optional<int> MenuLayout::move(int current, int code) const {
    const int column = column_of(current);
    switch (code) {
    case key::down:
        return current + columns <= count ? current + columns : column;
    case key::up:
        if (current > columns) return current - columns;
        if (current + full_rows * columns <= count) return current + full_rows * columns;
        return current + (full_rows - 1) * columns;
    case key::left:
        if (columns == 1) return current;
        if (column > 1) return current - 1;
        return current + columns - 1 <= count ? current + columns - 1 : current;
    case key::right:
        if (columns == 1) return current;
        if (column < columns) return current + 1 <= count ? current + 1 : current;
        return current - columns + 1;
    default:
        return std::nullopt;
    }
}
