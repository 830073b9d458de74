#include "companions/drifter/drifter.h"

#include <cmath>

#include "companions/base/animation.h"
#include "companions/drifter/drifting_shapes.h"
#include "winkit/input.h"
#include "winkit/screen.h"

namespace {

void draw_shapes(const DriftingShapes& shapes) {
    clear_screen();
    for (const DriftingShape& s : shapes.shapes()) {
        const int col = static_cast<int>(std::lround(s.col));
        const int row = static_cast<int>(std::lround(s.row));
        for (int line = 0; line < s.height(); ++line)
            put_text(row + line, col, shape_attr(s.colour), s.look->lines[static_cast<std::size_t>(line)]);
    }
}

}  // namespace

void run_drifter(PlotCells) {
    set_cursor_visible(false);
    const platform::MouseDriver::Status start = mouse_status();
    DriftingShapes shapes;
    run_animation({[&] { draw_shapes(shapes); }, [&] { shapes.advance(); },
                   [&](const CompanionEvent& e) {
                       if (e.kind != EventKind::mouse) return false;  // a key or a click
                       const platform::MouseDriver::Status now = mouse_status();
                       return now.x == start.x && now.y == start.y && now.buttons == 0;
                   }});
    // Keys typed with the one that ended it end here too, never in the program that started us.
    while (kbhit()) getch();
    set_cursor_visible(true);
}
