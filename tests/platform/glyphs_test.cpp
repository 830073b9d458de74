/*
 * Checks both forms of the code page's glyphs: the UTF-8 one converts back to the same byte, save
 * for byte 0, and the ASCII one is a single printable character.
 */
#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "platform/terminal/glyphs.h"

namespace {

TEST(Glyphs, UnicodeFormsReadBackAsTheSameCodePageByte) {
    // Byte 0 is left out because it is drawn as a space, which would read back as 0x20.
    for (int b = 1; b < 256; ++b) {
        const auto byte = static_cast<std::uint8_t>(b);
        EXPECT_EQ(platform::utf8_to_cp437(platform::glyph_bytes(byte, true)), std::string(1, static_cast<char>(b)))
            << "byte " << b;
    }
    EXPECT_EQ(platform::glyph_bytes(0, true), " ");
}

TEST(Glyphs, WithoutUtf8EveryByteIsOnePrintableAsciiCharacter) {
    for (int b = 0; b < 256; ++b) {
        const std::string_view g = platform::glyph_bytes(static_cast<std::uint8_t>(b), false);
        ASSERT_EQ(g.size(), 1u) << "byte " << b;
        // The upper limit leaves out 0x7F, which is the DEL control character.
        EXPECT_TRUE(g[0] >= 0x20 && g[0] < 0x7F) << "byte " << b;
    }
    struct Form {
        std::uint8_t byte;
        std::string_view utf8, ascii;
    };
    const Form forms[] = {
        {0xC9, "╔", "+"}, {0xCD, "═", "="}, {0xBA, "║", "|"}, {0xC4, "─", "-"}, {0xDB, "█", "#"},
        {0x10, "►", ">"}, {0xF0, "≡", "="}, {0xE3, "π", "p"}, {'A', "A", "A"},
    };
    for (const Form& f : forms) {
        EXPECT_EQ(platform::glyph_bytes(f.byte, true), f.utf8);
        EXPECT_EQ(platform::glyph_bytes(f.byte, false), f.ascii);
    }
}

}  // namespace
