#include "platform/terminal/key_sequences.h"

#include "platform/terminal/pc_keys.h"

namespace platform {
namespace {

struct FinalKey {
    char final_byte;
    NamedKey key;
};

// ESC [ final and ESC O final, with an optional "1;mod" in front.
constexpr FinalKey kFinalKeys[] = {
    {'A', NamedKey::up},   {'B', NamedKey::down}, {'C', NamedKey::right}, {'D', NamedKey::left},
    {'H', NamedKey::home}, {'F', NamedKey::end},  {'P', NamedKey::f1},    {'Q', NamedKey::f2},
    {'R', NamedKey::f3},   {'S', NamedKey::f4},   {'Z', NamedKey::back_tab},
};

struct TildeKey {
    int number;
    NamedKey key;
};

// ESC [ number ~ (xterm, tmux, screen, the Linux console, rxvt).
constexpr TildeKey kTildeKeys[] = {
    {1, NamedKey::home},      {2, NamedKey::insert},    {3, NamedKey::del},    {4, NamedKey::end},
    {5, NamedKey::page_up},   {6, NamedKey::page_down}, {7, NamedKey::home},   {8, NamedKey::end},
    {11, NamedKey::f1},       {12, NamedKey::f2},       {13, NamedKey::f3},    {14, NamedKey::f4},
    {15, NamedKey::f5},       {17, NamedKey::f6},       {18, NamedKey::f7},    {19, NamedKey::f8},
    {20, NamedKey::f9},       {21, NamedKey::f10},      {23, NamedKey::f11},   {24, NamedKey::f12},
};

// rxvt's shifted function keys: ESC [ 25 ~ is Shift+F3 and so on.
constexpr TildeKey kRxvtShiftedKeys[] = {
    {25, NamedKey::f3}, {26, NamedKey::f4}, {28, NamedKey::f5}, {29, NamedKey::f6},
    {31, NamedKey::f7}, {32, NamedKey::f8}, {33, NamedKey::f9}, {34, NamedKey::f10},
};

KeyPress extended(NamedKey key, Modifiers mods) { return {0, pc_second_code(key, mods)}; }

std::optional<NamedKey> final_key(char final_byte) {
    for (const FinalKey& f : kFinalKeys)
        if (f.final_byte == final_byte) return f.key;
    return std::nullopt;
}

int number_at(const std::vector<int>& n, std::size_t i) { return i < n.size() ? n[i] : 0; }

// A report's low two bits name the button: left, middle, right, or none
// (-1, which an X10 release uses for all of them).
int reported_button(int code) {
    constexpr int kButtons[] = {0, 2, 1, -1};
    return kButtons[code & 3];
}

// The wheel and the extra buttons: the PC mouse had none.
bool beyond_pc_mouse(int code) { return (code & (64 | 128)) != 0; }

// The wheel turned up or down (codes 64 and 65, without motion); its
// sideways tilt and the extra buttons stay unknown.
std::optional<MouseReport::Action> wheel_turn(int code) {
    if (code == 64) return MouseReport::Action::wheel_up;
    if (code == 65) return MouseReport::Action::wheel_down;
    return std::nullopt;
}

}  // namespace

std::vector<int> sequence_numbers(std::string_view parameters) {
    std::vector<int> numbers{0};
    for (char c : parameters) {
        if (c == ';') {
            numbers.push_back(0);
        } else if (c >= '0' && c <= '9') {
            int& n = numbers.back();
            if (n < 100000) n = n * 10 + (c - '0');
        }
    }
    return numbers;
}

std::optional<KeyPress> csi_key(std::string_view parameters, char final_byte) {
    if (!parameters.empty() && (parameters[0] < '0' || parameters[0] > ';')) return std::nullopt;  // private forms
    const std::vector<int> n = sequence_numbers(parameters);
    if (final_byte == '~' || final_byte == '^' || final_byte == '$' || final_byte == '@') {
        Modifiers mods = xterm_modifiers(number_at(n, 1));
        if (final_byte == '^' || final_byte == '@') mods.ctrl = true;  // rxvt
        if (final_byte == '$' || final_byte == '@') mods.shift = true;
        for (const TildeKey& t : kTildeKeys)
            if (t.number == n[0]) return extended(t.key, mods);
        for (const TildeKey& t : kRxvtShiftedKeys)
            if (t.number == n[0]) return extended(t.key, Modifiers{true, mods.alt, mods.ctrl});
        return std::nullopt;
    }
    if (final_byte >= 'a' && final_byte <= 'd')  // rxvt's shifted arrows
        return extended(*final_key(static_cast<char>(final_byte - 'a' + 'A')), Modifiers{true, false, false});
    // "1;mod" before the letter, or the modifier alone (older xterm). Any
    // other first number is no key: ESC [ row ; col R is a cursor report.
    if (n.size() > 1 && n[0] > 1) return std::nullopt;
    if (const auto key = final_key(final_byte)) return extended(*key, xterm_modifiers(n.size() > 1 ? n[1] : n[0]));
    return std::nullopt;
}

std::optional<KeyPress> ss3_key(std::string_view parameters, char final_byte) {
    const Modifiers mods = xterm_modifiers(sequence_numbers(parameters).back());
    if (const auto key = final_key(final_byte); key && final_byte != 'Z') return extended(*key, mods);
    if (final_byte >= 'a' && final_byte <= 'd')  // rxvt's Ctrl+arrows
        return extended(*final_key(static_cast<char>(final_byte - 'a' + 'A')), Modifiers{false, false, true});
    if (final_byte == 'M') return KeyPress{13};  // keypad Enter
    // The application keypad: ESC O j .. ESC O y are * + , - . / 0 .. 9.
    if (final_byte >= 'j' && final_byte <= 'y') {
        constexpr std::string_view keypad = "*+,-./0123456789";
        return KeyPress{static_cast<unsigned char>(keypad[static_cast<std::size_t>(final_byte - 'j')])};
    }
    if (final_byte == 'X') return KeyPress{'='};
    return std::nullopt;
}

std::optional<KeyPress> linux_console_key(char final_byte) {
    if (final_byte < 'A' || final_byte > 'E') return std::nullopt;
    return KeyPress{0, 59 + (final_byte - 'A')};
}

std::optional<MouseReport> sgr_mouse_report(std::string_view parameters, char final_byte) {
    if (parameters.empty() || parameters[0] != '<' || (final_byte != 'M' && final_byte != 'm')) return std::nullopt;
    const std::vector<int> n = sequence_numbers(parameters.substr(1));
    if (n.size() < 3 || n[1] < 1 || n[2] < 1) return std::nullopt;
    const int b = n[0];
    if (const auto turn = wheel_turn(b & ~(4 | 8 | 16)); turn && final_byte == 'M')
        return MouseReport{*turn, -1, n[1] - 1, n[2] - 1};
    if (beyond_pc_mouse(b)) return std::nullopt;
    MouseReport r;
    r.col = n[1] - 1;
    r.row = n[2] - 1;
    r.button = reported_button(b);
    if (final_byte == 'm') r.action = MouseReport::Action::release;
    else if ((b & 32) || r.button < 0) r.action = MouseReport::Action::move;
    else r.action = MouseReport::Action::press;
    return r;
}

std::optional<MouseReport> x10_mouse_report(unsigned char b, unsigned char x, unsigned char y) {
    if (b < 32 || x < 33 || y < 33) return std::nullopt;
    const int code = b - 32;
    if (beyond_pc_mouse(code)) return std::nullopt;
    MouseReport r;
    r.col = x - 33;
    r.row = y - 33;
    r.button = reported_button(code);
    if (r.button < 0) r.action = MouseReport::Action::release;
    else if (code & 32) r.action = MouseReport::Action::move;
    else r.action = MouseReport::Action::press;
    return r;
}

}  // namespace platform
