// Vector typefaces in the Hershey format: one glyph a record, its number
// (5 columns), its count of coordinate pairs (3 columns), then the pairs as
// letters, each coordinate the letter's distance from 'R'. The first pair is
// the glyph's left and right edge; " R" lifts the pen. A record may run on
// over several lines. Glyphs follow one another from the space (ASCII 32).
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/graphics/framebuffer.h"

namespace platform {

struct HersheyGlyph {
    int left = 0, right = 0;
    std::vector<std::vector<Point>> strokes;  // y grows downwards; the cell spans -16 to 16
};

struct HersheyFace {
    static constexpr int kCellTop = -16;
    static constexpr int kCellHeight = 32;

    std::vector<HersheyGlyph> glyphs;  // from the space on
    std::optional<HersheyGlyph> triple_bar;  // "≡", made from the face's own "="

    // The glyph of a code page 437 character; none when the face lacks it.
    const HersheyGlyph* glyph(std::uint8_t cp437) const;
    // The mean advance of its letters, the width a size request speaks of.
    double letter_width() const;
};

// None when the text is not a Hershey font.
std::optional<HersheyFace> parse_hershey(std::string_view text);
std::optional<HersheyFace> read_hershey_file(const std::filesystem::path& file);

}  // namespace platform
