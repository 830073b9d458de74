// Terminal input and the PC keys it must give, shared by the decoder's
// table test and its random-stream test.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/terminal/key_decoder.h"

namespace platform {

inline void PrintTo(const KeyPress& k, std::ostream* os) {
    *os << "key " << k.code;
    if (k.code == 0) *os << "," << k.second;
}
inline void PrintTo(const MouseReport& m, std::ostream* os) {
    *os << "mouse " << static_cast<int>(m.action) << " button " << m.button << " at " << m.col << "," << m.row;
}

}  // namespace platform

namespace key_cases {

using platform::InputEvent;
using platform::KeyPress;
using platform::MouseReport;
using Events = std::vector<InputEvent>;

enum class Locale { utf8, eight_bit, both };

struct Case {
    std::string bytes;
    Events expected;
    Locale locale = Locale::both;
};

inline InputEvent key(int code) { return KeyPress{code}; }
inline InputEvent ext(int second) { return KeyPress{0, second}; }
inline InputEvent mouse(MouseReport::Action a, int button, int col, int row) { return MouseReport{a, button, col, row}; }
constexpr auto press = MouseReport::Action::press;
constexpr auto release = MouseReport::Action::release;
constexpr auto move = MouseReport::Action::move;
constexpr auto wheel_up = MouseReport::Action::wheel_up;
constexpr auto wheel_down = MouseReport::Action::wheel_down;

// Every entry ends settled: nothing of it waits for more bytes or a timeout.
inline const std::vector<Case>& cases() {
    static const std::vector<Case> table = {
        // F1-F4: xterm (SS3), rxvt and tmux/screen (ESC [ 1x ~), the Linux console (ESC [ [ A..E)
        {"\x1bOP", {ext(59)}}, {"\x1bOQ", {ext(60)}}, {"\x1bOR", {ext(61)}}, {"\x1bOS", {ext(62)}},
        {"\x1b[11~", {ext(59)}}, {"\x1b[12~", {ext(60)}}, {"\x1b[13~", {ext(61)}}, {"\x1b[14~", {ext(62)}},
        {"\x1b[[A", {ext(59)}}, {"\x1b[[B", {ext(60)}}, {"\x1b[[C", {ext(61)}}, {"\x1b[[D", {ext(62)}},
        {"\x1b[[E", {ext(63)}},
        // F5-F12
        {"\x1b[15~", {ext(63)}}, {"\x1b[17~", {ext(64)}}, {"\x1b[18~", {ext(65)}}, {"\x1b[19~", {ext(66)}},
        {"\x1b[20~", {ext(67)}}, {"\x1b[21~", {ext(68)}}, {"\x1b[23~", {ext(133)}}, {"\x1b[24~", {ext(134)}},
        // cursor keys, normal and application mode
        {"\x1b[A", {ext(72)}}, {"\x1b[B", {ext(80)}}, {"\x1b[C", {ext(77)}}, {"\x1b[D", {ext(75)}},
        {"\x1bOA", {ext(72)}}, {"\x1bOB", {ext(80)}}, {"\x1bOC", {ext(77)}}, {"\x1bOD", {ext(75)}},
        // Home and End of xterm, tmux/screen and rxvt; the editing keys
        {"\x1b[H", {ext(71)}}, {"\x1b[F", {ext(79)}}, {"\x1bOH", {ext(71)}}, {"\x1bOF", {ext(79)}},
        {"\x1b[1~", {ext(71)}}, {"\x1b[4~", {ext(79)}}, {"\x1b[7~", {ext(71)}}, {"\x1b[8~", {ext(79)}},
        {"\x1b[5~", {ext(73)}}, {"\x1b[6~", {ext(81)}}, {"\x1b[2~", {ext(82)}}, {"\x1b[3~", {ext(83)}},
        // xterm modifiers: 2 Shift, 3 Alt, 5 Ctrl, 9 Meta (as Alt)
        {"\x1b[1;5A", {ext(141)}}, {"\x1b[1;5B", {ext(145)}}, {"\x1b[1;5D", {ext(115)}}, {"\x1b[1;5C", {ext(116)}},
        {"\x1b[1;3A", {ext(152)}}, {"\x1b[1;2C", {ext(77)}}, {"\x1b[1;9B", {ext(160)}}, {"\x1b[1;5H", {ext(119)}},
        {"\x1b[5;5~", {ext(132)}}, {"\x1b[3;3~", {ext(163)}}, {"\x1b[1;2P", {ext(84)}}, {"\x1b[1;5Q", {ext(95)}},
        {"\x1b[1;3S", {ext(107)}}, {"\x1b[15;2~", {ext(88)}}, {"\x1b[20;5~", {ext(102)}}, {"\x1b[21;3~", {ext(113)}},
        {"\x1bO5P", {ext(94)}}, {"\x1bO2R", {ext(86)}}, {"\x1b[Z", {ext(15)}},
        // rxvt's own modified keys
        {"\x1b[a", {ext(72)}}, {"\x1bOa", {ext(141)}}, {"\x1bOd", {ext(115)}}, {"\x1b[11^", {ext(94)}},
        {"\x1b[23$", {ext(135)}}, {"\x1b[25~", {ext(86)}}, {"\x1b[5^", {ext(132)}},
        // Alt: Escape first, or the eighth bit outside UTF-8
        {"\x1b" "e", {ext(18)}}, {"\x1b" "c", {ext(46)}}, {"\x1bs", {ext(31)}}, {"\x1b" "E", {ext(18)}},
        {"\x1bx", {ext(45)}}, {"\x1b" "1", {ext(120)}}, {"\x1b" "0", {ext(129)}}, {"\x1b\x7f", {ext(14)}},
        {"\x1b\r", {ext(28)}}, {"\x1b!", {}},
        {"\xe5", {ext(18)}, Locale::eight_bit}, {"\xe3", {ext(46)}, Locale::eight_bit},
        {"\xf3", {ext(31)}, Locale::eight_bit}, {"\xc5", {ext(18)}, Locale::eight_bit},
        // ordinary keys
        {"a", {key('a')}}, {"Y", {key('Y')}}, {" ", {key(' ')}}, {"\r", {key(13)}}, {"\n", {key(13)}},
        {"\t", {key(9)}}, {"\x7f", {key(8)}}, {"\x08", {key(8)}}, {"\x05", {key(5)}}, {"\x12", {key(18)}},
        {"\x02", {key(2)}}, {"\x01", {key(1)}}, {"\x1a", {key(26)}}, {"\x03", {key(3)}},
        // typed UTF-8 goes back to the code page; what it lacks (€, λ, an emoji) is the key
        // that says so, and what it shows as a control glyph is dropped
        {"\xc3\xa9", {key(0x82)}, Locale::utf8}, {"\xcf\x80", {key(0xE3)}, Locale::utf8},
        {"\xe2\x96\x88", {key(0xDB)}, Locale::utf8}, {"\xc2\xb0", {key(0xF8)}, Locale::utf8},
        {"\xe2\x82\xac", {ext(platform::kNotInCodePage)}, Locale::utf8},
        {"\xce\xbb", {ext(platform::kNotInCodePage)}, Locale::utf8}, {"\xe2\x98\xba", {}, Locale::utf8},
        {"\xf0\x9f\x98\x80", {ext(platform::kNotInCodePage)}, Locale::utf8},
        {"\xe5x", {key('x')}, Locale::utf8}, {"\x80", {}, Locale::utf8}, {"\xff", {}, Locale::utf8},
        // bracketed paste: text only, never a hot key, Escape or Ctrl key
        {"\x1b[200~ab c\x1b[201~", {key('a'), key('b'), key(' '), key('c')}},
        {"\x1b[200~\x1b" "e\x1b[A\x03\x08\x7f\r\t\n.\x1b[201~", {key('e'), key('['), key('A'), key(13), key(9), key('.')}},
        {"\x1b[200~\xc3\xa9\xe2\x82\xac\xe2\x94\x80\x1b[201~", {key(0x82), ext(platform::kNotInCodePage), key(0xC4)},
         Locale::utf8},
        {"\x1b[200~\xe9\x1b[201~", {key(0x82)}, Locale::eight_bit},
        {"\x1b[200~\x1b[20\x1b[201~", {key('['), key('2'), key('0')}},
        {"\x1b[200~\x1b[201~", {}},
        // SGR mouse: press, release, drag, bare motion; the wheel up and down
        // (with modifiers too), never its tilt or a release of it
        {"\x1b[<0;10;5M", {mouse(press, 0, 9, 4)}}, {"\x1b[<0;10;5m", {mouse(release, 0, 9, 4)}},
        {"\x1b[<2;1;1M", {mouse(press, 1, 0, 0)}}, {"\x1b[<1;80;25M", {mouse(press, 2, 79, 24)}},
        {"\x1b[<32;3;4M", {mouse(move, 0, 2, 3)}}, {"\x1b[<35;3;4M", {mouse(move, -1, 2, 3)}},
        {"\x1b[<16;2;2M", {mouse(press, 0, 1, 1)}},
        {"\x1b[<64;1;1M", {mouse(wheel_up, -1, 0, 0)}}, {"\x1b[<65;12;3M", {mouse(wheel_down, -1, 11, 2)}},
        {"\x1b[<80;1;1M", {mouse(wheel_up, -1, 0, 0)}}, {"\x1b[<66;1;1M", {}}, {"\x1b[<67;1;1M", {}},
        {"\x1b[<64;1;1m", {}}, {"\x1b[<96;1;1M", {}}, {"\x1b[<0;0;0M", {}},
        // X10 mouse: raw bytes, even in UTF-8
        {"\x1b[M\x20\x2a\x25", {mouse(press, 0, 9, 4)}}, {"\x1b[M\x23\x2a\x25", {mouse(release, -1, 9, 4)}},
        {"\x1b[M\x21\xe9\x21", {mouse(press, 2, 200, 0)}}, {"\x1b[M\x60\x21\x21", {}},
        // unknown sequences are swallowed whole
        {"\x1b[99~", {}}, {"\x1b[?1;2c", {}}, {"\x1b[12;40R", {}}, {"\x1b[I", {}}, {"\x1b[O", {}},
        {"\x1b[1;5X", {}}, {"\x1b[>0;95;0c", {}}, {"\x1b[" + std::string(200, '7') + "~", {}},
        {"\x1b[[Z", {}}, {"\x1bO~", {}}, {"\x1b[201~", {}},
        // keys in a row; Escape twice gives one Escape and a fresh sequence
        {"a\x1b[Ab", {key('a'), ext(72), key('b')}}, {"\x1b\x1b[B", {key(27), ext(80)}},
        {"\x1b\x03", {key(27), key(3)}}, {"\x1b[1\x1b[A", {ext(72)}}, {"\x1bO\x1bOP", {ext(59)}},
    };
    return table;
}

inline bool applies(const Case& c, bool utf8) {
    return c.locale == Locale::both || (c.locale == Locale::utf8) == utf8;
}

}  // namespace key_cases
