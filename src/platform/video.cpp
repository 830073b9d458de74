/*
 * Turns one row of cells into UTF-8 text and blanks all the cells, leaving the cursor fields
 * alone.
 */
#include "platform/video.h"

#include "platform/cp437.h"

namespace platform {

std::string VideoBuffer::row_text(int row) const {
    std::string out;
    for (int c = 0; c < kCols; ++c) out += cp437_to_utf8(at(row, c).ch);
    return out;
}

void VideoBuffer::clear(std::uint8_t attr) {
    for (auto& row : cells_)
        for (auto& cell : row) cell = Cell{' ', attr};
}

}  // namespace platform
