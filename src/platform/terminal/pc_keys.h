// The PC keyboard's two-code keys, as getch delivered them: which second
// code a named key gives, alone or with Shift, Ctrl or Alt held.
#pragma once
#include <optional>

namespace platform {

enum class NamedKey {
    up, down, left, right, home, end, page_up, page_down, insert, del,
    f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, back_tab,
};

struct Modifiers {
    bool shift = false, alt = false, ctrl = false;
};

// Modifiers from an xterm parameter (1 + shift 1, alt 2, ctrl 4; meta 8 as alt).
Modifiers xterm_modifiers(int parameter);

// The second code of a named key with its modifiers.
int pc_second_code(NamedKey key, Modifiers mods);

// The second code of Alt with a character a terminal sends for a key:
// letters, digits, the punctuation of the main block, Backspace (8 or 127),
// Tab and Enter; none for characters the PC gave no Alt code.
std::optional<int> alt_second_code(char ch);

}  // namespace platform
