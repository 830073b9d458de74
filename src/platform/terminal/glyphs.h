// The bytes that show a code-page-437 character: its Unicode form in a
// UTF-8 locale, else the nearest plain ASCII form (boxes of + - | =).
#pragma once
#include <cstdint>
#include <string_view>

namespace platform {

std::string_view glyph_bytes(std::uint8_t ch, bool utf8);

}  // namespace platform
