#include "platform/terminal/pc_keys.h"

#include <cstddef>

namespace platform {
namespace {

struct KeyCodes {
    NamedKey key;
    int plain, shift, ctrl, alt;
};

// The PC BIOS second codes (enhanced keyboard). Shift on the cursor keys
// changed nothing there.
constexpr KeyCodes kKeyCodes[] = {
    {NamedKey::up, 72, 72, 141, 152},        {NamedKey::down, 80, 80, 145, 160},
    {NamedKey::left, 75, 75, 115, 155},      {NamedKey::right, 77, 77, 116, 157},
    {NamedKey::home, 71, 71, 119, 151},      {NamedKey::end, 79, 79, 117, 159},
    {NamedKey::page_up, 73, 73, 132, 153},   {NamedKey::page_down, 81, 81, 118, 161},
    {NamedKey::insert, 82, 82, 146, 162},    {NamedKey::del, 83, 83, 147, 163},
    {NamedKey::f1, 59, 84, 94, 104},         {NamedKey::f2, 60, 85, 95, 105},
    {NamedKey::f3, 61, 86, 96, 106},         {NamedKey::f4, 62, 87, 97, 107},
    {NamedKey::f5, 63, 88, 98, 108},         {NamedKey::f6, 64, 89, 99, 109},
    {NamedKey::f7, 65, 90, 100, 110},        {NamedKey::f8, 66, 91, 101, 111},
    {NamedKey::f9, 67, 92, 102, 112},        {NamedKey::f10, 68, 93, 103, 113},
    {NamedKey::f11, 133, 135, 137, 139},     {NamedKey::f12, 134, 136, 138, 140},
    {NamedKey::back_tab, 15, 15, 148, 165},
};

// Alt with a..z: the scan code of the letter's key.
constexpr int kLetterScanCodes[26] = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,  // a..m
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,  // n..z
};

struct AltCode {
    char ch;
    int second;
};

// Alt with the other keys of the main block (enhanced keyboard), as a
// terminal sends them: the unshifted character, or the control code of
// Backspace, Tab and Enter.
constexpr AltCode kOtherAltCodes[] = {
    {'-', 130}, {'=', 131}, {'[', 26}, {']', 27}, {';', 39}, {'\'', 40}, {'`', 41}, {'\\', 43},
    {',', 51},  {'.', 52},  {'/', 53}, {'\b', 14}, {'\x7f', 14}, {'\t', 165}, {'\r', 28}, {'\n', 28},
};

}  // namespace

Modifiers xterm_modifiers(int parameter) {
    const int bits = parameter > 1 ? parameter - 1 : 0;
    return {(bits & 1) != 0, (bits & 10) != 0, (bits & 4) != 0};
}

int pc_second_code(NamedKey key, Modifiers mods) {
    for (const KeyCodes& k : kKeyCodes) {
        if (k.key != key) continue;
        if (mods.alt) return k.alt;
        if (mods.ctrl) return k.ctrl;
        if (mods.shift) return k.shift;
        return k.plain;
    }
    return 0;
}

std::optional<int> alt_second_code(char ch) {
    if (ch >= 'a' && ch <= 'z') return kLetterScanCodes[static_cast<std::size_t>(ch - 'a')];
    if (ch >= 'A' && ch <= 'Z') return kLetterScanCodes[static_cast<std::size_t>(ch - 'A')];
    if (ch >= '1' && ch <= '9') return 120 + (ch - '1');
    if (ch == '0') return 129;
    for (const AltCode& a : kOtherAltCodes)
        if (a.ch == ch) return a.second;
    return std::nullopt;
}

}  // namespace platform
