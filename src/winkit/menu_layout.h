// Where a menu's box and items stand, and how the bar moves between items.
#pragma once
#include <optional>

#include "winkit/menu.h"

struct MenuLayout {
    int top = 0, left = 0;
    int count = 0, columns = 1;
    int max_length = 0;   // longest item
    int cell_width = 1;   // max_length + 1
    int inner_width = 0;  // columns * cell_width + 2
    int rows = 0;         // item rows, the last one possibly short
    int full_rows = 0;    // rows holding an item in every column

    int item_row(int item) const { return top + 1 + (item - 1) / columns; }
    int item_col(int item) const { return left + 2 + (item - 1) % columns * cell_width; }
    int column_of(int item) const { return (item - 1) % columns + 1; }  // 1-based

    // The item under a text cell, or 0 when the cell holds none.
    int item_at(int col, int row) const;

    // The item an arrow key (second code) moves to, possibly the same one;
    // no value when the code is not a movement key.
    std::optional<int> move(int current, int code) const;
};

MenuLayout layout_menu(const MenuRequest& menu);
