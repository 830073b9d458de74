/*
 * Works out the place of an element from its atomic number by arithmetic, and goes back from a
 * place to an element through a grid filled once from that same arithmetic. Group, block and arrow
 * moves all derive from these two, so a change in place_of carries through to them. Atomic numbers
 * must be 1 to 118.
 */
#include "companions/molekit/table_layout.h"

#include <array>
#include <cstdlib>

#include "winkit/input.h"

namespace {

// The first element of each period; the closing 119 stops the search in period_of for period 7.
constexpr std::array<int, 8> kPeriodStarts = {1, 3, 11, 19, 37, 55, 87, 119};
constexpr int kFBlockRow = 7;  // the lanthanoids; the actinoids are the row after

using Grid = std::array<std::array<int, kTableColumns>, kTableRows>;

// Built on first use and then kept. A 0 marks a gap, as no element has that number.
const Grid& grid() {
    static const Grid g = [] {
        Grid cells{};
        for (int z = 1; z <= 118; ++z) {
            const TablePlace p = place_of(z);
            cells[static_cast<std::size_t>(p.row)][static_cast<std::size_t>(p.column)] = z;
        }
        return cells;
    }();
    return g;
}

int in_row(int row, int column) { return grid()[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]; }

// The element of a row nearest a column, the left one on a tie.
int nearest_in_row(int row, int column) {
    for (int distance = 0; distance < kTableColumns; ++distance)
        for (const int c : {column - distance, column + distance})
            if (c >= 0 && c < kTableColumns && in_row(row, c) != 0) return in_row(row, c);
    return 0;
}

}  // namespace

int period_of(int number) {
    int period = 1;
    while (number >= kPeriodStarts[static_cast<std::size_t>(period)]) ++period;
    return period;
}

TablePlace place_of(int z) {
    const int period = period_of(z);
    // Counts from 0 within the period: hafnium is 72 - 55 = 17.
    const int k = z - kPeriodStarts[static_cast<std::size_t>(period - 1)];
    if (period == 1) return {0, k == 0 ? 0 : 17};
    // Boron has k = 2 and moves to column 12, group 13, past the ten empty columns.
    if (period <= 3) return {period - 1, k < 2 ? k : k + 10};
    if (period <= 5) return {period - 1, k};
    if (k < 2) return {period - 1, k};
    if (k <= 16) return {kFBlockRow + (period - 6), k};  // La and Ac under group 3
    // The fifteen f-block elements use up k = 2 to 16, so hafnium's 17 lands in column 3, group 4.
    return {period - 1, k - 14};
}

std::optional<int> element_at(TablePlace place) {
    if (place.row < 0 || place.row >= kTableRows || place.column < 0 || place.column >= kTableColumns)
        return std::nullopt;
    const int z = in_row(place.row, place.column);
    if (z == 0) return std::nullopt;
    return z;
}

std::optional<int> group_of(int number) {
    const TablePlace p = place_of(number);
    if (p.row >= kFBlockRow) return std::nullopt;
    return p.column + 1;
}

char block_of(int number) {
    const TablePlace p = place_of(number);
    if (p.row >= kFBlockRow) return 'f';
    // Helium stands in the last column among the p-block but belongs to the s-block, so it is
    // tested by number.
    if (number == 2 || p.column < 2) return 's';
    if (p.column < 12) return 'd';
    return 'p';
}

int move_in_table(int number, int code) {
    const TablePlace p = place_of(number);
    if (code == key::left || code == key::right) {
        const int step = code == key::left ? -1 : 1;
        // Gaps are stepped over: right from hydrogen goes straight to helium.
        for (int c = p.column + step; c >= 0 && c < kTableColumns; c += step)
            if (in_row(p.row, c) != 0) return in_row(p.row, c);
        return number;
    }
    if (code == key::up || code == key::down) {
        const int row = p.row + (code == key::up ? -1 : 1);
        if (row < 0 || row >= kTableRows) return number;
        // Up from carbon, column 13, finds helium at distance 4 before hydrogen at 13.
        return nearest_in_row(row, p.column);
    }
    return number;
}
