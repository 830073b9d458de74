// The PC's 80x25 text screen: cells of {CP437 character, attribute} and the
// hardware cursor. Backends show it; the kit writes it.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace platform {

struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 7;
    bool operator==(const Cell&) const = default;
};

class VideoBuffer {
public:
    static constexpr int kRows = 25;
    static constexpr int kCols = 80;

    static bool inside(int row, int col) { return row >= 0 && row < kRows && col >= 0 && col < kCols; }

    Cell& at(int row, int col) { return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]; }
    const Cell& at(int row, int col) const { return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]; }

    // One row as UTF-8 text (for tests and the exit screen).
    std::string row_text(int row) const;

    void clear(std::uint8_t attr = 7);

    int cursor_row = 0;
    int cursor_col = 0;
    bool cursor_visible = true;

private:
    std::array<std::array<Cell, kCols>, kRows> cells_{};
};

}  // namespace platform
