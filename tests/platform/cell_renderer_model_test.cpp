// The renderer's bytes played on a model terminal: whatever moves, rewrites
// and colour changes it picks, the screen must end up showing `next`. The
// model knows exactly the sequences the renderer may use and refuses anything
// else, including moves that would only work by a terminal's clamping.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/terminal/cell_renderer.h"
#include "platform/terminal/glyphs.h"

namespace {

using platform::ColourDepth;
using platform::RenderStyle;
using platform::TerminalState;
using platform::VideoBuffer;

constexpr int kRows = VideoBuffer::kRows, kCols = VideoBuffer::kCols;
// Lies outside every valid row and column, so it can never be mistaken for a position; code that
// calculates with a coordinate checks for it first.
constexpr int kUnknown = -1;

// What a cell looks like once the SGR codes are taken together.
struct Look {
    int fg = -1, bg = -1;  // -1: the terminal's default, else a palette index
    bool bold = false, blink = false, reverse = false;
    // Compares the codes, not the visible effect: reverse with swapped colours counts as different
    // from the same picture without reverse.
    bool operator==(const Look&) const = default;
};

std::string describe(const Look& l) {
    return "fg " + std::to_string(l.fg) + " bg " + std::to_string(l.bg) + (l.bold ? " bold" : "") +
           (l.blink ? " blink" : "") + (l.reverse ? " reverse" : "");
}

// The glyph is a string because one cell may hold a UTF-8 sequence of several bytes.
struct ModelCell {
    std::string glyph = " ";
    Look look;
};

// An 80x25 terminal with automatic wrap and output processing off. A column
// past the last one is not known: an 80-column terminal keeps the cursor on
// it, a wider one moves on.
class TerminalModel {
public:
    explicit TerminalModel(bool utf8) : utf8_(utf8) {}

    // Plays the bytes; empty, or the first thing this terminal would not do as meant.
    std::string play(std::string_view bytes) {
        // There is no increment here: step() moves i past whatever it consumed, which may be one
        // byte or a whole control sequence. The start is kept so that a fault names the first byte
        // of the sequence.
        for (std::size_t i = 0; i < bytes.size();) {
            const std::size_t start = i;
            std::string fault = step(bytes, i);
            if (!fault.empty()) return fault + " at byte " + std::to_string(start);
        }
        return "";
    }

    // No range check; callers stay within kRows and kCols.
    const ModelCell& cell(int r, int c) const {
        return cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    }

    // The position starts unknown, so text sent before the cursor has been placed is a fault. The
    // look, by contrast, starts as the terminal's reset state.
    int row = kUnknown, col = kUnknown;
    bool cursor_visible = true;
    Look look;

private:
    std::string step(std::string_view b, std::size_t& i) {
        const auto byte = static_cast<unsigned char>(b[i]);
        if (byte == 0x1b) return escape(b, i);
        ++i;
        switch (byte) {
            // Makes the column known again whatever it was, and leaves the row alone.
            case '\r': col = 0; return "";
            case '\n':
                // A line feed on the last row would scroll the whole screen. Elsewhere it keeps
                // the column, since output processing is off.
                if (row == kUnknown || row == kRows - 1) return "line feed from an unknown or the last row";
                ++row;
                return "";
            case '\b':
                if (col == kUnknown || col == 0) return "backspace from an unknown or the first column";
                --col;
                return "";
            default: break;
        }
        if (byte < 0x20 || byte == 0x7f) return "control byte " + std::to_string(byte);
        std::string glyph(1, static_cast<char>(byte));
        if (byte >= 0x80) {
            if (!utf8_) return "8-bit byte in an ASCII locale";
            // The length comes from the lead byte: 0xE2, for instance, announces three bytes.
            // Continuation bytes and the overlong leads 0xC0 and 0xC1 give 0 and are refused.
            const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC2 ? 2 : 0;
            // i already stands behind the lead byte, so i - 1 is where the sequence begins.
            if (length == 0 || i - 1 + length > b.size()) return "broken UTF-8 lead byte";
            for (std::size_t k = 1; k < length; ++k, ++i) {
                if ((static_cast<unsigned char>(b[i]) & 0xC0) != 0x80) return "broken UTF-8 sequence";
                glyph += b[i];
            }
        }
        if (row == kUnknown || col == kUnknown) return "text at an unknown position";
        // One glyph fills exactly one cell and takes the look in force at that moment.
        cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = {glyph, look};
        // After a glyph in column 79 the column is unknown while the row stays known, so the next
        // text needs a carriage return or an absolute column first.
        col = col + 1 < kCols ? col + 1 : kUnknown;
        return "";
    }

    std::string escape(std::string_view b, std::size_t& i) {
        if (i + 1 >= b.size()) return "escape at the end";
        // Reverse index moves one row up; on the first row it would scroll the screen down, so it
        // is refused there, as the line feed is on the last.
        if (b[i + 1] == 'M') {
            i += 2;
            if (row == kUnknown || row == 0) return "reverse index from an unknown or the first row";
            --row;
            return "";
        }
        if (b[i + 1] != '[') return "unknown escape";
        i += 2;
        const bool private_mode = i < b.size() && b[i] == '?';
        if (private_mode) ++i;
        // The list starts with one empty parameter, so a bare sequence has size 1 and an omitted
        // number stays distinct from a typed 0. "1;5" grows as {1}, then {1, empty}, then {1, 5}.
        std::vector<std::optional<int>> params{std::nullopt};
        for (; i < b.size() && (std::isdigit(static_cast<unsigned char>(b[i])) || b[i] == ';'); ++i) {
            if (b[i] == ';') params.emplace_back();
            else params.back() = params.back().value_or(0) * 10 + (b[i] - '0');
            // The limit is tested after each digit, which keeps the number from overflowing an
            // int.
            if (params.back().value_or(0) > 9999) return "absurd parameter";
        }
        if (i >= b.size()) return "unfinished control sequence";
        const char final_byte = b[i++];
        if (private_mode) {
            // Parameter 25, cursor visibility, is the one private mode accepted, and it must stand
            // alone.
            if (params.size() != 1 || params[0] != 25 || (final_byte != 'h' && final_byte != 'l'))
                return "unknown private mode";
            cursor_visible = final_byte == 'h';
            return "";
        }
        if (final_byte == 'm') return select_graphic_rendition(params);
        if (final_byte == 'H') {
            if (params.size() > 2) return "cursor address with too many parameters";
            // Addresses count from 1 and an omitted part means 1, so "12;40" becomes row 11,
            // column 39. An explicit 0 turns into -1 and is refused by move_to().
            return move_to(params[0].value_or(1) - 1, params.size() > 1 ? params[1].value_or(1) - 1 : 0);
        }
        if (params.size() != 1) return std::string("too many parameters for ") + final_byte;
        const int n = params[0].value_or(0);
        // For moves a missing or zero count means 1. The erase commands take n itself, because 0,
        // 1 and 2 select different parts there.
        const int count = n == 0 ? 1 : n;
        switch (final_byte) {
            // Only the coordinate being changed must be known; the other is handed through and may
            // stay unknown.
            case 'A': return row == kUnknown ? "up from an unknown row" : move_to(row - count, col, true);
            case 'B': return row == kUnknown ? "down from an unknown row" : move_to(row + count, col, true);
            case 'C': return col == kUnknown ? "forward from an unknown column" : move_to(row, col + count, true);
            case 'D': return col == kUnknown ? "back from an unknown column" : move_to(row, col - count, true);
            case 'G': return move_to(row, count - 1, true);
            case 'd': return move_to(count - 1, col, true);
            // With an unknown position the cursor offset is meaningless, but erase() then accepts
            // mode 2 alone, which does not use it.
            case 'J': return erase(n, 0, kRows * kCols, row * kCols + col);
            case 'K':
                // Mode 2 erases the whole line and would pass erase() with an unknown row, yet the
                // range is calculated from the row, so this is checked here.
                if (row == kUnknown) return "line erase on an unknown row";
                return erase(n, row * kCols, row * kCols + kCols, row * kCols + col);
            default: return std::string("unknown control sequence ") + final_byte;
        }
    }

    // `keep_unknown`: a relative move leaves a coordinate it does not change
    // as unknown as it was.
    std::string move_to(int to_row, int to_col, bool keep_unknown = false) {
        // A target of -1 counts as unknown only if the row was unknown before. Moving up one from
        // row 0 also gives -1, but from a known row, and is refused instead of being clamped to
        // the edge.
        const bool row_ok = (keep_unknown && to_row == kUnknown && row == kUnknown) || (to_row >= 0 && to_row < kRows);
        const bool col_ok = (keep_unknown && to_col == kUnknown && col == kUnknown) || (to_col >= 0 && to_col < kCols);
        if (!row_ok || !col_ok)
            return "move off the screen to " + std::to_string(to_row) + "," + std::to_string(to_col);
        row = to_row, col = to_col;
        return "";
    }

    // Erased cells take the current background, as xterm-like terminals do.
    std::string erase(int how, int begin, int end, int cursor) {
        if (how != 2 && (row == kUnknown || col == kUnknown)) return "partial erase at an unknown position";
        // Mode 0 runs from the cursor to the end of the range, mode 1 from its beginning through
        // the cursor's own cell, and mode 2 keeps the full range.
        if (how == 0) begin = cursor;
        else if (how == 1) end = cursor + 1;
        else if (how != 2) return "unknown erase";
        Look erased;
        erased.bg = look.bg;
        // Offsets count cells row by row, so one loop serves both a single line and the whole
        // screen.
        for (int k = begin; k < end; ++k)
            cells_[static_cast<std::size_t>(k / kCols)][static_cast<std::size_t>(k % kCols)] = {" ", erased};
        return "";
    }

    std::string select_graphic_rendition(const std::vector<std::optional<int>>& params) {
        for (std::size_t k = 0; k < params.size(); ++k) {
            // An empty parameter means 0, which resets everything. Parameters apply from left to
            // right, so "0;1" ends bold and "1;0" does not. The bright ranges land on palette
            // indexes 8 to 15: 93 gives foreground 11.
            const int p = params[k].value_or(0);
            if (p == 0) look = {};
            else if (p == 1 || p == 22) look.bold = p == 1;
            else if (p == 5 || p == 25) look.blink = p == 5;
            else if (p == 7 || p == 27) look.reverse = p == 7;
            else if (p >= 30 && p <= 37) look.fg = p - 30;
            else if (p >= 90 && p <= 97) look.fg = p - 90 + 8;
            else if (p >= 40 && p <= 47) look.bg = p - 40;
            else if (p >= 100 && p <= 107) look.bg = p - 100 + 8;
            else if (p == 39) look.fg = -1;
            else if (p == 49) look.bg = -1;
            else if (p == 38 || p == 48) {
                // A palette colour takes three parameters, as in 38;5;n. The stand-by value 256
                // makes an empty n fail the same test as one that is too large.
                if (k + 2 >= params.size() || params[k + 1] != 5 || params[k + 2].value_or(256) > 255)
                    return "broken palette colour";
                (p == 38 ? look.fg : look.bg) = *params[k + 2];
                // Skips the 5 and the index, which would otherwise be read as codes of their own,
                // the 5 as blink; the loop's own increment passes the 38 or 48.
                k += 2;
            } else {
                return "unknown SGR parameter " + std::to_string(p);
            }
        }
        return "";
    }

    bool utf8_;
    std::array<std::array<ModelCell, kCols>, kRows> cells_{};
};

// The look each attribute has when painted on a terminal in its reset state.
std::array<Look, 256> looks_of(ColourDepth depth) {
    // The expected looks come from sgr_change() itself, starting from no known attribute. The test
    // therefore shows that a chain of colour changes ends in the same look as a fresh one, not
    // that a palette choice is right.
    std::array<Look, 256> looks;
    for (int attr = 0; attr < 256; ++attr) {
        TerminalModel t(true);
        EXPECT_EQ(t.play(platform::sgr_change(std::nullopt, static_cast<std::uint8_t>(attr), depth)), "");
        looks[static_cast<std::size_t>(attr)] = t.look;
    }
    return looks;
}

// An own generator instead of the library's distributions, whose results differ between
// implementations; a seed in a failure message thus repeats the same screens anywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {  // splitmix64
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // n must be above zero, as it is the divisor.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    bool percent(int p) { return below(100) < p; }

private:
    std::uint64_t state_;
};

// The attributes the program's screens use most, blink and brown included.
constexpr std::array<std::uint8_t, 12> kAttributes = {0x07, 0x1F, 0x0E, 0x30, 0x03, 0x60, 0x06,
                                                      0x70, 0x4E, 0x8C, 0x0B, 0x17};
constexpr std::array<std::uint8_t, 8> kBoxGlyphs = {0xC9, 0xCD, 0xBB, 0xBA, 0xC8, 0xBC, 0xC4, 0xB3};

// Mostly the short list, so that neighbouring pieces often share an attribute; about one in seven
// is drawn from all 256 values.
std::uint8_t any_attribute(Random& rnd) {
    return rnd.percent(85) ? kAttributes[static_cast<std::size_t>(rnd.below(static_cast<int>(kAttributes.size())))]
                           : static_cast<std::uint8_t>(rnd.below(256));
}

// A quarter each for blanks, box characters, any byte at all and plain letters. The blanks and
// letters give the renderer runs as real text has them, the free bytes reach the whole glyph
// table.
std::uint8_t any_glyph(Random& rnd) {
    switch (rnd.below(4)) {
        case 0: return ' ';
        case 1: return kBoxGlyphs[static_cast<std::size_t>(rnd.below(static_cast<int>(kBoxGlyphs.size())))];
        case 2: return static_cast<std::uint8_t>(rnd.below(256));
        default: return static_cast<std::uint8_t>('a' + rnd.below(26));
    }
}

void random_cursor(VideoBuffer& v, Random& rnd) {
    v.cursor_visible = rnd.percent(50);
    // Row kRows is just below the screen; a cursor there must end up hidden even if cursor_visible
    // is set. The last column is favoured because the terminal loses its column after text there.
    v.cursor_row = rnd.percent(90) ? rnd.below(kRows) : kRows;  // now and then beside the screen
    v.cursor_col = rnd.percent(20) ? kCols - 1 : rnd.below(kCols);
}

// A piece of text, a box edge or a bar, as screens are made of.
void paint_piece(VideoBuffer& v, Random& rnd, int row, int first, int length, bool keep_glyphs) {
    // The attribute is drawn once for the whole piece, so colour changes fall on its edges, while
    // glyphs vary cell by cell unless one_glyph is set.
    const std::uint8_t attr = any_attribute(rnd);
    const std::uint8_t glyph = any_glyph(rnd);
    const bool one_glyph = rnd.percent(30);
    // Pieces are cut at the right edge, so callers may ask for more than fits but must pass a
    // valid row and first column.
    for (int c = first; c < std::min(kCols, first + length); ++c) {
        platform::Cell& cell = v.at(row, c);
        cell.attr = attr;
        if (!keep_glyphs) cell.ch = one_glyph ? glyph : any_glyph(rnd);
    }
}

VideoBuffer random_screen(Random& rnd) {
    VideoBuffer v;
    v.clear(any_attribute(rnd));
    for (int n = 3 + rnd.below(30); n > 0; --n) {
        const int first = rnd.below(kCols);
        // The length always fits the row: from column 79 it is 1 + below(1), which is 1. Later
        // pieces may cover earlier ones.
        paint_piece(v, rnd, rnd.below(kRows), first, 1 + rnd.below(kCols - first), false);
    }
    random_cursor(v, rnd);
    return v;
}

// Mostly the same screen: a few runs changed, some in colour only, some at
// the right edge and the bottom row, cells a short gap apart, the cursor moved.
VideoBuffer changed_screen(const VideoBuffer& shown, Random& rnd) {
    // Now and then a wholly different screen, so the renderer also meets a large change with a
    // previous screen at hand.
    if (rnd.percent(5)) return random_screen(rnd);
    VideoBuffer v = shown;
    // May be zero, which leaves updates where the cursor alone moves or nothing changes.
    for (int edits = rnd.below(10); edits > 0; --edits) {
        const int row = rnd.percent(25) ? kRows - 1 : rnd.below(kRows);
        switch (rnd.below(7)) {
            case 0: {  // new text
                const int first = rnd.below(kCols);
                paint_piece(v, rnd, row, first, 1 + rnd.below(12), false);
                break;
            }
            case 1: {  // the colour only
                const int first = rnd.below(kCols);
                paint_piece(v, rnd, row, first, 1 + rnd.below(25), true);
                break;
            }
            case 2: {  // the end of a row
                const int length = 1 + rnd.below(6);
                paint_piece(v, rnd, row, kCols - length, length, rnd.percent(50));
                break;
            }
            case 3:  // the last column, often of the last row
                v.at(rnd.percent(50) ? kRows - 1 : row, kCols - 1) = {any_glyph(rnd), any_attribute(rnd)}; break;
            case 4: {  // cells a short gap apart
                const std::uint8_t attr = any_attribute(rnd);
                // A step of 1 to 5 leaves zero to four untouched cells between the changed ones,
                // where the renderer can choose between moving and rewriting.
                for (int c = rnd.below(20); c < kCols; c += 1 + rnd.below(5)) v.at(row, c) = {any_glyph(rnd), attr};
                break;
            }
            case 5: {  // hot keys: letters of another colour inside words
                const std::uint8_t word = any_attribute(rnd), key = any_attribute(rnd);
                for (int c = rnd.below(kCols - 8), end = std::min(kCols, c + 4 + rnd.below(30)); c < end; ++c)
                    v.at(row, c) = {any_glyph(rnd), rnd.percent(30) ? key : word};
                break;
            }
            default: {  // a highlight moving from one item to another
                // The column stays below 60, so the 20 cells of the bar end at column 78 at the
                // latest and need no cut. If both rows are the same, the swap changes nothing.
                const int from_row = rnd.below(kRows), to_row = rnd.below(kRows), col = rnd.below(60);
                for (int c = col; c < col + 20; ++c) std::swap(v.at(from_row, c).attr, v.at(to_row, c).attr);
                break;
            }
        }
    }
    if (rnd.percent(40)) random_cursor(v, rnd);
    return v;
}

std::string at(int row, int col) { return " at " + std::to_string(row) + "," + std::to_string(col); }

// Empty, or how the model terminal differs from `next` or from what the
// renderer believes of it.
std::string difference(const TerminalModel& t, const VideoBuffer& next, const TerminalState& state,
                       const RenderStyle& style, const std::array<Look, 256>& looks) {
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            const ModelCell& cell = t.cell(r, c);
            if (cell.glyph != platform::glyph_bytes(next.at(r, c).ch, style.utf8))
                return "glyph " + testing::PrintToString(cell.glyph) + at(r, c);
            const Look& want = looks[next.at(r, c).attr];
            if (!(cell.look == want)) return describe(cell.look) + " instead of " + describe(want) + at(r, c);
        }
    }
    // A cursor placed beside the screen has to be hidden, whatever the buffer's flag says.
    const bool cursor_wanted = next.cursor_visible && VideoBuffer::inside(next.cursor_row, next.cursor_col);
    if (t.cursor_visible != cursor_wanted) return "cursor visibility";
    // The place of a hidden cursor is free, so the renderer may leave it wherever its last output
    // ended.
    if (cursor_wanted && (t.row != next.cursor_row || t.col != next.cursor_col)) return "cursor" + at(t.row, t.col);
    // The renderer may admit that it does not know a coordinate, but one it claims must be true.
    // If it claims a column where the model has lost it, after text in the last column, that fails
    // too.
    if (state.row != kUnknown && state.row != t.row) return "renderer thinks row " + std::to_string(state.row);
    if (state.col != kUnknown && state.col != t.col) return "renderer thinks column " + std::to_string(state.col);
    if (state.attr && !(looks[*state.attr] == t.look)) return "renderer thinks attribute " + std::to_string(*state.attr);
    if (state.cursor_visible && *state.cursor_visible != t.cursor_visible) return "renderer thinks cursor visibility";
    return "";
}

struct DepthCase {
    const char* name;
    ColourDepth depth;
};
constexpr DepthCase kDepths[] = {
    {"monochrome", ColourDepth::monochrome},
    {"eight", ColourDepth::eight},
    {"sixteen", ColourDepth::sixteen},
    {"xterm256", ColourDepth::xterm256},
};

TEST(CellRendererModel, EveryUpdateLeavesTheTerminalShowingTheNextScreen) {
    // Four depths, two character sets, 60 seeds and six updates make 2880 updates.
    constexpr int kSeeds = 60, kUpdates = 6;
    for (const DepthCase& d : kDepths) {
        for (const bool utf8 : {true, false}) {
            const RenderStyle style{d.depth, utf8};
            const std::array<Look, 256> looks = looks_of(d.depth);
            for (int seed = 1; seed <= kSeeds; ++seed) {
                SCOPED_TRACE(std::string(d.name) + (utf8 ? " UTF-8" : " ASCII") + " seed " + std::to_string(seed));
                // The seed alone decides the screens, so each depth and character set is tried on
                // the same sequence.
                Random rnd(static_cast<std::uint64_t>(seed));
                TerminalModel terminal(utf8);
                // Carried from one update to the next: it holds what the renderer believes about
                // the terminal, and difference() compares it with the model after each one.
                TerminalState state;
                std::optional<VideoBuffer> shown;
                for (int update = 0; update < kUpdates; ++update) {
                    SCOPED_TRACE("update " + std::to_string(update));
                    if (update > 0 && rnd.percent(10)) {
                        // Back from a companion that left its own colours and cursor: paint it all anew.
                        ASSERT_EQ(terminal.play("\x1b[1;5;7;45;93m\x1b[?25h\x1b[12;40H"), "");
                        // Both are dropped together: the old state no longer matches the pen and
                        // cursor just changed, and without a previous screen no cell may be taken
                        // as already right.
                        shown.reset();
                        state = TerminalState{};
                    }
                    const VideoBuffer next = shown ? changed_screen(*shown, rnd) : random_screen(rnd);
                    const std::string bytes = platform::render_screen(shown ? &*shown : nullptr, next, style, state);
                    ASSERT_EQ(terminal.play(bytes), "") << testing::PrintToString(bytes);
                    ASSERT_EQ(difference(terminal, next, state, style, looks), "") << testing::PrintToString(bytes);
                    // Rendering the same screen again must send no bytes, not even a cursor move,
                    // so the state left behind has to be complete enough to show that all is in
                    // place.
                    ASSERT_EQ(platform::render_screen(&next, next, style, state), "") << "nothing left to send";
                    shown = next;
                }
            }
        }
    }
}

}  // namespace
