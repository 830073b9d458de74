#include "shell/written_lines.h"

#include "platform/cp437.h"
#include "winkit/screen.h"

namespace {

constexpr int kLastRow = 24, kLastCol = 79;

std::string row_text(int row, int from_col) {
    std::string cells;
    for (int col = from_col; col <= kLastCol; ++col) {
        set_cursor(row, col);
        cells.push_back(static_cast<char>(read_cell().ch));
    }
    cells.erase(cells.find_last_not_of(' ') + 1);
    return platform::cp437_string_to_utf8(cells);
}

}  // namespace

std::vector<std::string> written_lines(const solver::ResultLine& line, const solver::Solved& s) {
    clear_region(line.row, 0, kLastRow, kLastCol);
    line.written_by(line, s);
    // The form's rows, down to the first it left blank.
    std::vector<std::string> rows;
    for (int row = line.row; row <= kLastRow; ++row) {
        std::string text = row_text(row, line.col);
        if (text.empty()) break;
        rows.push_back(std::move(text));
    }
    return rows;
}
