/*
 * Paints the two full-screen backgrounds that other screens draw on. Both clear the screen first,
 * so anything shown earlier is gone, then add the borders, a title line on row 1 and a caption on
 * row 23. The caption ends at column 12, which keeps it clear of notices starting at column 14.
 */
#include "winkit/frames.h"

#include "common/program_values.h"
#include "winkit/areas.h"
#include "winkit/screen.h"

namespace {

// The maker's notices that follow the title; the layout counts on these lengths.
constexpr std::string_view kMainNotice = " Copyright (c) 1992 Solvarium Software Co.";  // 42
constexpr std::string_view kTopicNotice = " (c) 1992 Solvarium Software Co.";            // 32
static_assert(kMainNotice.size() == 42 && kTopicNotice.size() == 32, "the title lines are laid out for these lengths");

constexpr unsigned char kSolidBlock = 219;
constexpr unsigned char kSquare = 254;
constexpr unsigned char kDoubleLeftJoin = 204;
constexpr unsigned char kDoubleRightJoin = 185;

// Title and notice together, starting where the two are centred on the screen.
void put_title_line(int first_col, int attr, std::string_view title, std::string_view notice) {
    put_text(1, first_col, attr, title);
    put_text(1, first_col + text_width(title), attr, notice);
}

}  // namespace

void draw_main_frame(std::string_view title) {
    const ColourScheme& scheme = colours();
    clear_screen();
    for (int r = 0; r <= 24; ++r) {
        set_cursor(r, 0);
        write_cells(scheme.menu_box, 1, kSolidBlock);
        set_cursor(r, 79);
        write_cells(scheme.menu_box, 1, kSolidBlock);
    }
    // The 38 is the 80 columns less the notice's 42. A title 13 cells wide starts at 25 / 2 + 1 =
    // 13, and its notice at 26.
    put_title_line((38 - text_width(title)) / 2 + 1, scheme.menu_text, title, kMainNotice);
    for (int r : {2, 22, 0, 24}) {
        set_cursor(r, 1);
        write_cells(scheme.menu_text, 78, kSquare);
    }
    put_text(23, 2, scheme.menu_box, "MESSAGES >>");
}

void draw_topic_frame(int frame_attr, int text_attr, std::string_view title) {
    clear_screen();
    draw_divided_box(0, 0, frame_attr, 23, 78, 1, 2);
    put_title_line((38 - text_width(title)) / 2 + 2, text_attr, title, kTopicNotice);
    draw_box(22, 0, frame_attr, 1, 78, 1);
    // The box above has just put its own corners on these two cells, so the joins must be written
    // after it.
    set_cursor(22, 0);
    write_cells(frame_attr, 1, kDoubleLeftJoin);
    set_cursor(22, 79);
    write_cells(frame_attr, 1, kDoubleRightJoin);
    put_text(23, 2, frame_attr, "MESSAGES ->");
}
