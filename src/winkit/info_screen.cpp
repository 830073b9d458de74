#include "winkit/info_screen.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "common/number_format.h"
#include "common/program_values.h"
#include "winkit/input.h"
#include "winkit/message.h"
#include "winkit/saved_cells.h"
#include "winkit/screen.h"

namespace {

constexpr std::size_t kMostLines = 24;

// Only the first three letters count, so a line such as "Ending balance" closes the block too.
bool ends_block(std::string_view line) {
    if (line.size() < 3) return false;
    return c_lower(line.substr(0, 3)) == "end";
}

}  // namespace

TextBlock info_lines_shown(TextBlock block) {
    std::size_t n = 0;
    while (n < block.size() && n < kMostLines && !ends_block(block[n])) ++n;
    return block.first(n);
}

int show_info_screen(int top, int left, int box_attr, int line_attr, int heading_attr, TextBlock block,
                     std::string_view subject, bool quiet) {
    const TextBlock lines = info_lines_shown(block);
    const int n = static_cast<int>(lines.size());
    int width = 0;
    for (std::string_view line : lines) width = std::max(width, text_width(line));
    const std::string heading = "Information on " + std::string(subject) + " ";
    const int heading_length = text_width(heading);
    if (width < heading_length + 2) kit_error(7);
    if (left == -1) left = (78 - width) / 2;

    set_cursor_visible(false);
    const SavedCells under(top, left, top + n + 1, left + width + 3);
    clear_region(top, left, top + n + 1, left + width + 2);
    draw_box(top, left, box_attr, n, width + 2, 1);

    const int e = (width - heading_length + 4) / 2;
    set_cursor(top, left + e - 1);
    write_cells(heading_attr, 1, 16);
    put_text(top, left + e, heading_attr, heading);
    set_cursor(top, left + e + heading_length);
    write_cells(heading_attr, 1, 17);
    for (int i = 0; i < n; ++i) put_text(top + 1 + i, left + 2, line_attr, lines[static_cast<std::size_t>(i)]);

    if (quiet) {
        wait_for_one_key();
    } else {
        show_notice("Press any key or left mouse button to exit info box.", colours().menu_box, false);
        wait_for_one_key();
        show_notice(c_format("Press F1 for %s.", heading.c_str()), colours().menu_box, false);
    }
    under.restore();
    set_cursor_visible(true);
    return 0;
}

void show_f1_hint(std::string_view subject) {
    const std::string s(subject);
    show_notice(c_format("Press F1 for information on %s.", s.c_str()), colours().menu_box, false);
}
