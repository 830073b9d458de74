// Where each element stands in the periodic table: seven periods of
// eighteen groups, with the lanthanoids and actinoids in two rows below.
#pragma once
#include <optional>
#include <string_view>

inline constexpr int kTableRows = 9;  // periods 1 to 7, then the lanthanoids and the actinoids
inline constexpr int kTableColumns = 18;

struct TablePlace {
    int row;     // 0 to 8
    int column;  // 0 to 17: group - 1, or the place in the f-block row
};

TablePlace place_of(int number);
// The element at a place; none for a gap.
std::optional<int> element_at(TablePlace place);

int period_of(int number);
// 1 to 18, or none for a lanthanoid or actinoid.
std::optional<int> group_of(int number);
char block_of(int number);  // 's', 'p', 'd' or 'f'

// Where the arrows go from an element: along its row to the next element
// that way, or to the row above or below, to the element nearest its
// column. The same element when there is nothing that way.
int move_in_table(int number, int second_code);
