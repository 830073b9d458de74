// Code page 437, the character set of the PC text screen. Program texts are
// written in UTF-8; the screen cells hold CP437 bytes. One table serves both
// directions.
#pragma once
#include <string>
#include <string_view>

namespace platform {

// A typed character the code page lacks (λ, ω) arrives as an extended key
// with this second code, which no PC key gives: a screen that takes text can
// say why nothing was typed, and every other passes it by.
constexpr int kNotInCodePage = 0xFF;

// The UTF-8 form of a CP437 byte.
std::string cp437_to_utf8(unsigned char byte);

// The CP437 byte for a code point; '?' when the code page has none.
unsigned char unicode_to_cp437(char32_t code_point);

// A UTF-8 text as CP437 bytes, one byte per character shown.
std::string utf8_to_cp437(std::string_view utf8);

// A CP437 byte string as UTF-8.
std::string cp437_string_to_utf8(std::string_view cp437);

// Number of screen cells a UTF-8 text takes.
int text_width(std::string_view utf8);

}  // namespace platform
