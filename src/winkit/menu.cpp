#include "winkit/menu.h"

#include <algorithm>
#include <optional>

#include "common/program_values.h"
#include "platform/machine.h"
#include "winkit/input.h"
#include "winkit/menu_layout.h"
#include "winkit/saved_cells.h"
#include "winkit/screen.h"

namespace {

constexpr int kNoCode = -1000;  // nothing arrived in this poll

platform::MouseDriver& mouse() { return platform::machine().mouse; }

int scheme_or(int attr, int scheme) { return attr == kSchemeColour ? scheme : attr; }

class MenuScreen {
public:
    MenuScreen(const MenuRequest& menu, const MenuLayout& layout)
        : menu_(menu),
          layout_(layout),
          text_(scheme_or(menu.text_attr, colours().menu_text)),
          selected_(scheme_or(menu.selected_attr, colours().selected_text)),
          box_(scheme_or(menu.box_attr, colours().menu_box)) {}

    void draw() const {
        const MenuLayout& g = layout_;
        clear_region(g.top, g.left, g.top + g.rows, g.left + g.inner_width);
        draw_box(g.top, g.left, box_, g.rows, g.inner_width, 1);
        if (!menu_.title.empty()) {
            const int t = (g.inner_width - text_width(menu_.title)) / 2;
            set_cursor(g.top, g.left + t);
            write_cells(box_, 1, 16);
            put_text(g.top, g.left + t + 1, box_, menu_.title);
            set_cursor(g.top, g.left + t + text_width(menu_.title) + 1);
            write_cells(box_, 1, 17);
        }
        for (int k = 1; k <= g.count; ++k) write_item(k, text_);
    }

    void highlight(int item) const { write_item(item, selected_); }
    void unhighlight(int item) const { write_item(item, text_); }

private:
    void write_item(int item, int attr) const {
        put_text(layout_.item_row(item), layout_.item_col(item), attr,
                 menu_.items[static_cast<std::size_t>(item - 1)]);
    }

    const MenuRequest& menu_;
    const MenuLayout& layout_;
    int text_, selected_, box_;
};

// Keeps the pointer inside the box and forgets presses made before the menu.
void prepare_mouse(const MenuLayout& g) {
    mouse().set_text_pointer(0x6BFF, 0x7700);
    mouse().set_horizontal_limits((g.left + 1) * 8, (g.left + g.inner_width) * 8);
    mouse().set_vertical_limits((g.top + 1) * 8, (g.top + g.rows) * 8);
    mouse().left_presses();
}

// A left press: Escape when both buttons are held, Enter on the clicked item
// (which becomes current), or nothing when the cell holds no item or the
// press was made beside the box.
int take_click(const MenuLayout& g, int& current) {
    const platform::MouseDriver::Status s = mouse().status();
    if ((s.buttons & 3) == 3) return key::escape;
    if (!mouse().last_left_press_within_limits()) return kNoCode;
    const int item = g.item_at(s.x / 8, s.y / 8);
    if (item == 0) return kNoCode;
    current = item;
    return key::enter;
}

// Polls keyboard and mouse; waits (never spins) while nothing has arrived.
int next_code(const MenuRequest& menu, const MenuLayout& g, int& current) {
    for (;;) {
        if (menu.clock) update_clock();
        int code = kNoCode;
        if (kbhit()) {
            code = getch();
            // The second code stands for the key, read like a character code;
            // taken now so that a click replacing the key leaves nothing behind.
            if (code == key::extended) code = getch();
        }
        if (mouse_present() && mouse().left_presses() >= 1) {
            const int click = take_click(g, current);
            if (click != kNoCode) code = click;
        }
        if (code != kNoCode) return code;
        wait_for_input(menu.clock);
    }
}

bool hot_key(int code) {
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || (code >= '0' && code <= '9');
}

}  // namespace

int run_menu(const MenuRequest& menu) {
    if (menu.items.empty()) return 0;  // nothing to choose: as if Escape
    const MenuLayout g = layout_menu(menu);
    if (g.left + g.columns * (g.max_length + 2) > 80) kit_error(1);
    if (g.inner_width < text_width(menu.title) + 4) kit_error(0);
    if (g.top + g.rows + 2 > 24) kit_error(2);

    set_cursor_visible(false);
    std::optional<SavedCells> saved;
    if (menu.save) saved.emplace(g.top, g.left, g.top + g.rows + 1, g.left + g.inner_width + 1);
    const MenuScreen screen(menu, g);
    screen.draw();
    int current = std::clamp(menu.initial, 1, g.count);
    if (mouse_present()) prepare_mouse(g);

    int result = 0;
    for (;;) {
        screen.highlight(current);
        if (mouse_present()) mouse().show_pointer();
        const int before = current;
        const int code = next_code(menu, g, current);
        if (current != before) {  // a click moved the bar: show it on the clicked item
            screen.unhighlight(before);
            screen.highlight(current);
        }
        if (code == key::escape) { result = 0; break; }
        if (code == key::enter) { result = current; break; }
        if (code == key::f1) { result = -2; break; }
        if (const std::optional<int> moved = g.move(current, code)) {
            screen.unhighlight(current);
            current = *moved;
            continue;
        }
        result = menu.hot_keys && hot_key(code) ? code : current;
        break;
    }

    if (saved) saved->restore();
    if (mouse_present()) mouse().hide_pointer();
    set_cursor_visible(true);
    return result;
}

std::optional<int> choose_from_menu(const MenuRequest& menu, const std::function<void()>& on_f1) {
    for (;;) {
        const int result = run_menu(menu);
        if (result == menu_result::f1) {
            if (on_f1) on_f1();
            continue;
        }
        if (result < 1 || result > static_cast<int>(menu.items.size())) return std::nullopt;
        return result;
    }
}
