/*
 * Turns the text of a Hershey font file into a face whose glyphs are found by character code.
 * read_hershey_file limits the size and loads the text, parse_hershey splits it into records, and
 * glyph_from turns each record's letter pairs into strokes. Records carry no character code that
 * is used: their order in the file gives it, starting at the space. One bad record rejects the
 * whole file, so a face is never half read.
 */
#include "platform/graphics/hershey_face.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <string>

namespace platform {
namespace {

constexpr int kFirstCode = 32;
constexpr std::uint8_t kTripleBar = 0xF0;  // "≡" in code page 437
constexpr std::size_t kMaxFileSize = 1 << 20;

// Reads a right-aligned field: spaces may come before the digits but not after, so "  12" gives
// 12, while "1 2" and a blank field give nothing.
std::optional<int> number(std::string_view field) {
    int value = 0;
    bool digits = false;
    for (char c : field) {
        if (c == ' ' && !digits) continue;
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        value = value * 10 + (c - '0');
        digits = true;
    }
    return digits ? std::optional<int>(value) : std::nullopt;
}

bool coordinate_letter(char c) { return c >= ' ' && c <= '~'; }

// Each letter is a distance from 'R', with y growing downwards, and the first pair holds the left
// and right edges. "MWRFRT" gives edges -5 and 5 and one stroke from (0, -12) to (0, 2). The
// caller must pass at least one pair.
std::optional<HersheyGlyph> glyph_from(std::string_view pairs) {
    HersheyGlyph g;
    g.left = pairs[0] - 'R';
    g.right = pairs[1] - 'R';
    std::vector<Point> stroke;
    for (std::size_t i = 2; i + 1 < pairs.size(); i += 2) {
        if (!coordinate_letter(pairs[i]) || !coordinate_letter(pairs[i + 1])) return std::nullopt;
        // The pair " R" lifts the pen. Empty strokes are not stored, which triple_bar_from relies
        // on when it takes a stroke's first point.
        if (pairs[i] == ' ' && pairs[i + 1] == 'R') {
            if (!stroke.empty()) g.strokes.push_back(std::move(stroke));
            stroke.clear();
            continue;
        }
        stroke.push_back({pairs[i] - 'R', pairs[i + 1] - 'R'});
    }
    if (!stroke.empty()) g.strokes.push_back(std::move(stroke));
    return g;
}

// Three bars at the spacing of the face's two: the upper one moved up by
// half the spacing, a copy of it moved down by half, the lower moved down.
std::optional<HersheyGlyph> triple_bar_from(const HersheyGlyph& equals) {
    if (equals.strokes.empty()) return std::nullopt;
    int top = equals.strokes.front().front().y, bottom = top;
    for (const auto& s : equals.strokes)
        for (Point p : s) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    const int middle = (top + bottom) / 2;
    auto is_upper = [&](const std::vector<Point>& s) { return s.front().y <= middle; };
    int lower_top = bottom;
    for (const auto& s : equals.strokes)
        if (!is_upper(s))
            for (Point p : s) lower_top = std::min(lower_top, p.y);
    // With bars at y -3 and 3 the half is 3: the upper bar goes to -6, its copy to 0 and the lower
    // one to 6, keeping the spacing of 6.
    const int half = (lower_top - top) / 2;
    auto moved = [](std::vector<Point> s, int dy) {
        for (Point& p : s) p.y += dy;
        return s;
    };
    HersheyGlyph bars{equals.left, equals.right, {}};
    for (const auto& s : equals.strokes) {
        if (is_upper(s)) bars.strokes.push_back(moved(s, -half));
        bars.strokes.push_back(moved(s, half));
    }
    return bars;
}

}  // namespace

// The pointer leads into this face and is good only while the face stays in place and unchanged.
const HersheyGlyph* HersheyFace::glyph(std::uint8_t cp437) const {
    if (cp437 == kTripleBar) return triple_bar ? &*triple_bar : nullptr;
    if (cp437 < kFirstCode || cp437 - kFirstCode >= static_cast<int>(glyphs.size())) return nullptr;
    return &glyphs[std::size_t(cp437 - kFirstCode)];
}

double HersheyFace::letter_width() const {
    double sum = 0;
    int count = 0;
    for (int c = 0; c < 256; ++c) {
        const HersheyGlyph* g = std::isalpha(c) ? glyph(std::uint8_t(c)) : nullptr;
        if (g) sum += g->right - g->left, ++count;
    }
    // Without letters there is no mean to take, so half the cell height stands in; FontService
    // divides by this value to scale a width.
    return count ? sum / count : kCellHeight / 2.0;
}

std::optional<HersheyFace> parse_hershey(std::string_view text) {
    HersheyFace face;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '\n' || text[at] == '\r') {
            ++at;
            continue;
        }
        const std::size_t line_end = std::min(text.find('\n', at), text.size());
        // Ten characters are the least a record can have: five of number, three of pair count and
        // the edge pair. "  699  1JZ" is such a record, a blank glyph with edges -8 and 8. The
        // number must be readable, but its value is not kept.
        if (line_end - at < 10 || !number(text.substr(at, 5))) return std::nullopt;
        const auto pairs = number(text.substr(at + 5, 3));
        if (!pairs || *pairs < 1) return std::nullopt;
        // The pairs, over as many lines as they take.
        std::string letters;
        std::size_t p = at + 8;
        // The count includes the edge pair. Line breaks inside a record are skipped and not
        // counted, since long glyphs are wrapped.
        while (p < text.size() && letters.size() < std::size_t(*pairs) * 2) {
            if (text[p] != '\n' && text[p] != '\r') letters += text[p];
            ++p;
        }
        if (letters.size() < std::size_t(*pairs) * 2) return std::nullopt;
        auto g = glyph_from(letters);
        if (!g) return std::nullopt;
        face.glyphs.push_back(std::move(*g));
        at = std::min(text.find('\n', p), text.size());  // the next record starts a line
    }
    if (face.glyphs.empty()) return std::nullopt;
    // Done after the loop because '=' is the 30th record and must have been read; a shorter file
    // simply has no triple bar.
    if (const HersheyGlyph* equals = face.glyph('=')) face.triple_bar = triple_bar_from(*equals);
    return face;
}

std::optional<HersheyFace> read_hershey_file(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // Checked before reading, so a large file that merely has a font's name is not loaded into
    // memory.
    if (ec || size > kMaxFileSize) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return parse_hershey(text);
}

}  // namespace platform
