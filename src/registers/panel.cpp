#include "registers/panel.h"

#include "common/number_format.h"
#include "common/program_values.h"
#include "platform/cp437.h"
#include "winkit/frames.h"
#include "winkit/screen.h"

namespace {
// The caption row has room for this much between the panel's corners.
constexpr int kSectionTitleLength = 41;
constexpr int kRegisterFieldWidth = 20;  // from one register's column to the next
}  // namespace

void draw_register_panel(std::string_view logo1, std::string_view logo2, std::string_view title) {
    const ColourScheme& c = colours();
    draw_box(0, 0, c.menu_text, 3, 78, 3);
    put_text(4, 0, c.menu_text, "╟");
    put_text(4, 79, c.menu_text, "╢");
    put_text(0, 9, c.section_title, logo1);
    put_text(0, 56, c.section_title, logo2);
    put_text(0, 33, c.section_title, "╢ REGISTERS ╟");
    put_text(4, 39 - text_width(title) / 2, c.section_title, title);
    for (int k = 1; k <= 9; ++k) {
        const int row = 1 + (k - 1) / 3, col = 10 + 20 * ((k - 1) % 3);
        // A shorter value over a longer one would keep the longer one's last digits.
        clear_region(row, col, row, col + kRegisterFieldWidth - 1);
        put_text(row, col, c.menu_box, c_format("#%d = %2.3e", k, registers()[k]));
    }
}

std::string section_title(int mode, std::string_view text) {
    if (mode == 1) {
        std::string cells = platform::utf8_to_cp437(text);
        if (cells.size() > kSectionTitleLength) cells.resize(kSectionTitleLength);
        program().section_title = platform::cp437_string_to_utf8(cells);
    }
    return program().section_title;
}

void prepare_topic_screen() {
    clear_region(1, 1, 23, 77);
    draw_topic_frame(colours().menu_text, colours().menu_box, kFrameTitle);
    clear_region(0, 0, 3, 78);
}
