#include "companions/base/text_field.h"

#include <algorithm>

#include "companions/base/companion_input.h"
#include "winkit/entry.h"
#include "winkit/input.h"
#include "winkit/screen.h"

// Code 255 stays out too: in code page 437 it is a no-break space and would look like a blank.
bool printable_key(int code) { return (code >= 32 && code < 127) || (code >= 128 && code <= 254); }

void show_text_field(int row, int col, int attr, int width, std::string_view cp437) {
    set_cursor(row, col);
    write_cells(attr, width, ' ');
    // A negative width must become 0 before the cast, or it would turn into a huge size.
    const std::size_t shown = std::min(cp437.size(), static_cast<std::size_t>(std::max(width, 0)));
    for (std::size_t i = 0; i < shown; ++i) {
        set_cursor(row, col + static_cast<int>(i));
        write_cells(attr, 1, static_cast<unsigned char>(cp437[i]));
    }
    set_cursor(row, col + static_cast<int>(shown));
}

int edit_text(int row, int col, int attr, int width, std::string& text, bool replace_on_typing) {
    // The last cell stays free for the cursor.
    const std::size_t room = width > 1 ? static_cast<std::size_t>(width - 1) : 0;
    if (text.size() > room) text.resize(room);
    set_cursor_visible(true);
    for (;;) {
        show_text_field(row, col, attr, width, text);
        const CompanionEvent event = next_event();
        const bool erase = (event.kind == EventKind::key && event.code == key::backspace) ||
                           (event.kind == EventKind::extended && event.code == key::left);
        const bool typed = event.kind == EventKind::key && printable_key(event.code);
        if (typed && replace_on_typing) text.clear();
        if (typed || erase) replace_on_typing = false;
        if (erase) {
            if (!text.empty()) text.pop_back();
        } else if (event.kind == EventKind::click || (event.kind == EventKind::key && event.code == key::enter)) {
            return text.empty() ? entry::empty : entry::taken;
        } else if (event.kind == EventKind::key && event.code == key::escape) {
            return entry::escape;
        } else if (typed && text.size() < room) {
            text.push_back(static_cast<char>(event.code));
        }
    }
}
