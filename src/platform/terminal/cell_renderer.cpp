#include "platform/terminal/cell_renderer.h"

#include <vector>

#include "platform/terminal/glyphs.h"

namespace platform {
namespace {

constexpr int kRows = VideoBuffer::kRows;
constexpr int kCols = VideoBuffer::kCols;
constexpr int kMergeGap = 3;         // unchanged cells rewritten rather than jumped over
constexpr std::size_t kMaxOrdered = 64;  // beyond this, plain screen order is good enough

// Changed cells of one row and one attribute, written as one piece.
struct Run {
    int row, first, last;  // columns, inclusive
    std::uint8_t attr;
};

std::string number(int n) { return std::to_string(n); }

std::string forward(int n) { return n == 1 ? "\x1b[C" : "\x1b[" + number(n) + "C"; }
std::string back(int n) { return n == 1 ? "\x1b[D" : "\x1b[" + number(n) + "D"; }

std::string absolute(int row, int col) {
    if (col == 0) return row == 0 ? "\x1b[H" : "\x1b[" + number(row + 1) + "H";
    return "\x1b[" + number(row + 1) + ";" + number(col + 1) + "H";
}

std::string along_row(int from_col, int to_col) {
    if (to_col == from_col) return "";
    if (to_col > from_col) return forward(to_col - from_col);
    std::string left = back(from_col - to_col);
    std::string from_start = "\r" + (to_col == 0 ? std::string() : forward(to_col));
    return from_start.size() < left.size() ? from_start : left;
}

std::vector<Run> changed_runs(const VideoBuffer* shown, const VideoBuffer& next) {
    std::vector<Run> runs;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            if (shown && shown->at(r, c) == next.at(r, c)) continue;
            const std::uint8_t attr = next.at(r, c).attr;
            if (!runs.empty()) {
                Run& last = runs.back();
                bool joins = last.row == r && last.attr == attr && c - last.last - 1 <= kMergeGap;
                for (int g = last.last + 1; joins && g < c; ++g) joins = next.at(r, g).attr == attr;
                if (joins) {
                    last.last = c;
                    continue;
                }
            }
            runs.push_back({r, c, c, attr});
        }
    }
    return runs;
}

std::size_t cost(const Run& run, const TerminalState& s, ColourDepth depth) {
    return cursor_move(s.row, s.col, run.row, run.first).size() + sgr_change(s.attr, run.attr, depth).size();
}

// Next run to write: the cheapest to reach from where the terminal stands,
// so that two pieces of one colour share a colour change.
std::size_t pick_next(const std::vector<Run>& runs, const std::vector<bool>& done, const TerminalState& s,
                      ColourDepth depth) {
    std::size_t best = runs.size(), best_cost = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (done[i]) continue;
        if (runs.size() > kMaxOrdered) return i;
        const std::size_t c = cost(runs[i], s, depth);
        if (best == runs.size() || c < best_cost) best = i, best_cost = c;
    }
    return best;
}

void write_run(const Run& run, const VideoBuffer& next, const RenderStyle& style, TerminalState& s, std::string& out) {
    out += cursor_move(s.row, s.col, run.row, run.first);
    out += sgr_change(s.attr, run.attr, style.depth);
    s.attr = run.attr;
    for (int c = run.first; c <= run.last; ++c) out += glyph_bytes(next.at(run.row, c).ch, style.utf8);
    s.row = run.row;
    // At the right edge the cursor stays on the last column (no auto-margin) on an
    // 80-column terminal but moves on in a wider one: not known.
    s.col = run.last + 1 < kCols ? run.last + 1 : -1;
}

void place_cursor(const VideoBuffer& next, TerminalState& s, std::string& out) {
    const bool visible = next.cursor_visible && VideoBuffer::inside(next.cursor_row, next.cursor_col);
    if (visible) {
        out += cursor_move(s.row, s.col, next.cursor_row, next.cursor_col);
        s.row = next.cursor_row;
        s.col = next.cursor_col;
    }
    if (s.cursor_visible != visible) out += visible ? "\x1b[?25h" : "\x1b[?25l";
    s.cursor_visible = visible;
}

}  // namespace

std::string cursor_move(int from_row, int from_col, int to_row, int to_col) {
    if (from_row < 0) return absolute(to_row, to_col);
    std::string best = absolute(to_row, to_col);
    const auto consider = [&](std::string candidate) {
        if (candidate.size() < best.size()) best = std::move(candidate);
    };
    if (from_col < 0) {
        if (to_row == from_row) consider("\r" + (to_col == 0 ? std::string() : forward(to_col)));
        if (to_row == from_row + 1) consider("\r\n" + (to_col == 0 ? std::string() : forward(to_col)));
        return best;
    }
    if (to_row == from_row) consider(along_row(from_col, to_col));
    if (to_row == from_row + 1) consider("\n" + along_row(from_col, to_col));
    return best;
}

std::string render_screen(const VideoBuffer* shown, const VideoBuffer& next, const RenderStyle& style,
                          TerminalState& state) {
    std::string out;
    if (!shown) {
        out += "\x1b[0m\x1b[H\x1b[2J";
        state.row = 0, state.col = 0;
        state.attr.reset();
    }
    const std::vector<Run> runs = changed_runs(shown, next);
    std::vector<bool> done(runs.size(), false);
    for (std::size_t n = 0; n < runs.size(); ++n) {
        const std::size_t i = pick_next(runs, done, state, style.depth);
        done[i] = true;
        write_run(runs[i], next, style, state, out);
    }
    place_cursor(next, state, out);
    return out;
}

}  // namespace platform
