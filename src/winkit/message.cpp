#include "winkit/message.h"

#include "common/program_values.h"
#include "winkit/input.h"
#include "winkit/saved_cells.h"
#include "winkit/screen.h"

int message_box(int row, int col, int frame_attr, int text_attr, std::string_view text) {
    const int n = text_width(text);
    // Must run before the clearing. For 42 characters at column 17 the box spans columns 17 to 63
    // and the save reaches 64.
    const SavedCells under(row, col, row + 2, col + n + 5);
    clear_region(row, col, row + 2, col + n + 3);
    draw_box(row, col, frame_attr, 1, n + 3, 1);
    put_text(row + 1, col + 2, text_attr, text);
    set_cursor_visible(false);
    const int code = get_input_event();
    set_cursor_visible(true);
    under.restore();
    return code;
}

void clear_messages_line() { clear_region(23, 14, 23, 78); }

int show_notice(std::string_view text, int attr, bool wait) {
    clear_messages_line();
    put_text_inside(23, 14, attr, text);
    return wait ? get_input_event() : 0;
}

void show_notice_and_wait(std::string_view text, int attr) { drop_second_code(show_notice(text, attr, true)); }

void report_divide_by_zero() {
    drop_second_code(message_box(1, 17, colours().menu_text, colours().error_message,
                                 kDivideByZeroText));
}

// There is one slot: a second notice held before the first is shown replaces it.
void hold_notice(std::string_view text, int attr) {
    program().held_notice = text;
    program().held_notice_attr = attr;
}

void show_held_notice() {
    ProgramValues& p = program();
    if (p.held_notice.empty()) return;
    show_notice(p.held_notice, p.held_notice_attr, false);
    // Emptied only after drawing, because show_notice reads this same text.
    p.held_notice.clear();
}
