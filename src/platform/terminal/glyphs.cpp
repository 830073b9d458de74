#include "platform/terminal/glyphs.h"

#include <array>
#include <string>

#include "platform/cp437.h"

namespace platform {
namespace {

// ASCII stand-ins for bytes 0x00-0x1F and 0x80-0xFF; 0x7F (a house) is '^'.
constexpr std::string_view kLowAscii = " @@*****#o0**!!*><|!PS-|^v><L-^v";
static_assert(kLowAscii.size() == 0x20);
constexpr std::string_view kHighAscii =
    "CueaaaaceeeiiiAA"   // 0x80
    "EaAooouuyOUcLYPf"   // 0x90
    "aiounNao?--%%!<>"   // 0xA0
    "###|++++++|+++++"   // 0xB0 shades and box edges
    "++++-++++++++=++"   // 0xC0
    "+++++++++++#####"   // 0xD0 blocks
    "aBGpSsutFTOd8fen"   // 0xE0 Greek and maths
    "=+><()/~o..vn2# ";  // 0xF0
static_assert(kHighAscii.size() == 0x80);

char ascii_form(std::size_t b) {
    if (b < 0x20) return kLowAscii[b];
    if (b == 0x7F) return '^';
    if (b >= 0x80) return kHighAscii[b - 0x80];
    return static_cast<char>(b);
}

std::array<std::string, 256> make_table(bool utf8) {
    std::array<std::string, 256> t;
    for (std::size_t b = 0; b < t.size(); ++b)
        t[b] = utf8 ? cp437_to_utf8(static_cast<unsigned char>(b)) : std::string(1, ascii_form(b));
    return t;
}

}  // namespace

std::string_view glyph_bytes(std::uint8_t ch, bool utf8) {
    static const auto unicode = make_table(true);
    static const auto ascii = make_table(false);
    return (utf8 ? unicode : ascii)[ch];
}

}  // namespace platform
