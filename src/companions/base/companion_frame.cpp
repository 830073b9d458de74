/*
 * Draws the shared frame with a key line on its bottom edge and finds clicks on that line; drawing
 * and hit test share one start column, so both must be given the same key text.
 */
#include "companions/base/companion_frame.h"

#include <algorithm>
#include <string>

#include "common/program_values.h"
#include "winkit/frames.h"
#include "winkit/screen.h"

namespace {
constexpr int kKeyRow = 24;
constexpr unsigned char kDoubleHorizontal = 205;

// The key line stands in the middle of the edge with a blank either side.
int first_key_col(std::string_view keys) { return 40 - (text_width(keys) + 2) / 2 + 1; }
}  // namespace

void draw_companion_frame(std::string_view title, std::string_view keys) {
    draw_topic_frame(colours().menu_box, colours().menu_text, title);
    show_companion_keys(keys);
}

void show_companion_keys(std::string_view keys) {
    set_cursor(kKeyRow, 1);
    write_cells(colours().menu_box, 78, kDoubleHorizontal);
    if (keys.empty()) return;
    const std::string shown = " " + std::string(keys) + " ";
    // Keys 20 cells wide start at 40 - 22 / 2 + 1 = 30, with the leading blank in column 29.
    put_text(kKeyRow, first_key_col(keys) - 1, colours().menu_text, shown);
}

bool on_companion_key(std::string_view keys, std::string_view key, int row, int col) {
    const std::size_t at = keys.find(key);
    if (row != kKeyRow || key.empty() || at == std::string_view::npos) return false;
    // The last key has no two spaces after it: find gives npos, and min brings that down to the
    // end of the line.
    const std::size_t end = std::min(keys.find("  ", at), keys.size());
    const int first = first_key_col(keys);
    return col >= first + text_width(keys.substr(0, at)) && col < first + text_width(keys.substr(0, end));
}
