/*
 * Draws the small boxes of the main screen with the date, time, free memory and directory, and the
 * digits setting beside them. Helpers turn each value into text, and status_box places it.
 */
#include "shell/status_panel.h"

#include <algorithm>
#include <string>

#include "common/number_format.h"
#include "common/program_values.h"
#include "solver/result_line.h"
#include "winkit/input.h"
#include "winkit/saved_cells.h"
#include "winkit/screen.h"

namespace {

constexpr int kCaptionAttr = 0x60;  // black on brown
constexpr int kSolidStyle = 5;
constexpr int kLongestDirectory = 42;

// One status box: solid frame, caption on its top edge, value inside.
void status_box(int top, int left, int width, int caption_col, std::string_view caption, int value_col,
                std::string_view value) {
    draw_box(top, left, colours().menu_text, 1, width, kSolidStyle);
    put_text(top, caption_col, kCaptionAttr, caption);
    put_text(top + 1, value_col, colours().menu_box, value);
}

std::string format_date(const platform::LocalTime& t) {
    return c_format("%d-%d-%d", t.month, t.day, t.year);
}

std::string format_free_memory() {
    // The figure is the 16-bit count the DOS heap call gave.
    const auto free = static_cast<unsigned>(std::min<std::size_t>(free_heap_bytes(), 65535));
    return c_format("%u bytes", free);
}

std::string directory_shown() {
    const std::string& dir = program().current_directory;
    // The value starts at column 34, so 42 columns end at 75, inside the box that starts at column
    // 32.
    return text_width(dir) <= kLongestDirectory ? dir : "Path to long to display";
}

}  // namespace

void draw_status_panel() {
    // One reading serves both boxes, so midnight cannot fall between the date and the time.
    const platform::LocalTime now = local_time();
    status_box(3, 2, 11, 6, "DATE", 4, format_date(now));
    status_box(3, 66, 10, 70, "TIME", 68, format_clock(now.hour, now.minute));
    // Keeps the minute the TIME box now shows, from that same reading.
    program().clock_minute = now.minute;
    status_box(18, 2, 14, 4, "Dynamic Mem", 4, format_free_memory());
    status_box(18, 32, 44, 46, " Current Directory ", 34, directory_shown());
    put_text(19, 22, colours().selected_text, c_format("SDR: %d", decimal_digits(1)));
}
