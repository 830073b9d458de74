/*
 * Copies a screen rectangle cell by cell and writes it back on request. The space is also booked
 * against the machine's heap at two bytes a cell, from construction to destruction. Destruction
 * alone does not repaint; the owner must call restore.
 */
#include "winkit/saved_cells.h"

#include "platform/machine.h"
#include "winkit/input.h"
#include "winkit/screen.h"

SavedCells::SavedCells(int top, int left, int bottom, int right)
    : top_(top), left_(left), bottom_(bottom), right_(right) {
    const auto count = static_cast<std::size_t>((bottom - top + 1) * (right - left + 1));
    // A full 80 by 25 screen books 4000 bytes. On refusal the program ends here, so no object
    // exists without its booking.
    if (!platform::machine().heap.take(count * 2)) no_memory_exit();
    cells_.reserve(count);
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) {
            set_cursor(r, c);
            const CellRead cell = read_cell();
            cells_.push_back({cell.ch, static_cast<std::uint8_t>(cell.attr)});
        }
}

SavedCells::~SavedCells() { platform::machine().heap.give_back(cells_.size() * 2); }

void SavedCells::restore() const {
    // The index follows the row by row order in which the constructor stored the cells.
    std::size_t i = 0;
    for (int r = top_; r <= bottom_; ++r)
        for (int c = left_; c <= right_; ++c, ++i) {
            set_cursor(r, c);
            write_cells(cells_[i].attr, 1, cells_[i].ch);
        }
}

std::size_t free_heap_bytes() { return platform::machine().heap.free_bytes(); }

void no_memory_exit() {
    clear_screen();
    put_text(0, 0, 7, "No mem avail.");
    get_input_event();
    end_program(1);
}
