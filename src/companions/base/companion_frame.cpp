#include "companions/base/companion_frame.h"

#include <string>

#include "common/program_values.h"
#include "winkit/frames.h"
#include "winkit/screen.h"

namespace {
constexpr int kKeyRow = 24;
constexpr unsigned char kDoubleHorizontal = 205;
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
    put_text_mid(kKeyRow, colours().menu_text, shown);
}
