#include "platform/terminal/cell_renderer.h"

#include <vector>

#include "platform/terminal/glyphs.h"

namespace platform {
namespace {

constexpr int kRows = VideoBuffer::kRows;
constexpr int kCols = VideoBuffer::kCols;
constexpr std::size_t kMaxOrdered = 64;  // beyond this many pieces, screen order is good enough

// Changed cells of one row and one attribute, written as one piece.
struct Run {
    int row, first, last;  // columns, inclusive
    std::uint8_t attr;
};

// ESC [ n final, with the 1 left out.
std::string control(int n, char final_byte) {
    std::string s = "\x1b[";
    if (n != 1) s += std::to_string(n);
    return s + final_byte;
}

std::string forward(int n) { return control(n, 'C'); }

std::string absolute(int row, int col) {
    if (col == 0) return row == 0 ? "\x1b[H" : control(row + 1, 'H');
    return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(col + 1) + "H";
}

void keep_shorter(std::string& best, std::string candidate) {
    if (candidate.size() < best.size()) best = std::move(candidate);
}

// Ways to reach a column on the same row. Without a known column only the
// absolute ones work: carriage return and the column address (CHA).
std::vector<std::string> column_moves(int from_col, int to_col) {
    std::vector<std::string> moves{to_col == 0 ? std::string("\r") : control(to_col + 1, 'G')};
    if (to_col > 0) moves.push_back("\r" + forward(to_col));
    if (from_col < 0) return moves;
    if (to_col == from_col) moves.push_back("");
    if (to_col > from_col) moves.push_back(forward(to_col - from_col));
    if (to_col < from_col) {
        moves.push_back(control(from_col - to_col, 'D'));
        if (from_col - to_col <= 3) moves.push_back(std::string(static_cast<std::size_t>(from_col - to_col), '\b'));
    }
    return moves;
}

// Ways to reach a row, keeping the column. Line feeds go straight down
// because output processing is off; reverse index goes up one.
std::vector<std::string> row_moves(int from_row, int to_row) {
    if (to_row == from_row) return {""};
    if (to_row > from_row) {
        const int n = to_row - from_row;
        return {control(n, 'B'), std::string(static_cast<std::size_t>(n), '\n')};
    }
    if (from_row - to_row == 1) return {control(1, 'A'), "\x1bM"};
    return {control(from_row - to_row, 'A')};
}

// Rewriting unchanged cells between two pieces of one attribute is worth
// it when their bytes are no more than the cursor jump over them.
bool worth_rewriting(const VideoBuffer& next, int row, int from, int to, std::uint8_t attr, bool utf8) {
    std::size_t bytes = 0;
    for (int c = from; c < to; ++c) {
        if (next.at(row, c).attr != attr) return false;
        bytes += glyph_bytes(next.at(row, c).ch, utf8).size();
    }
    return bytes <= forward(to - from).size();
}

std::vector<Run> changed_runs(const VideoBuffer* shown, const VideoBuffer& next, bool utf8) {
    std::vector<Run> runs;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            if (shown && shown->at(r, c) == next.at(r, c)) continue;
            const std::uint8_t attr = next.at(r, c).attr;
            if (!runs.empty()) {
                Run& last = runs.back();
                if (last.row == r && last.attr == attr && worth_rewriting(next, r, last.last + 1, c, attr, utf8)) {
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

bool cursor_shown(const VideoBuffer& next) {
    return next.cursor_visible && VideoBuffer::inside(next.cursor_row, next.cursor_col);
}

void set_cursor_visibility(bool visible, TerminalState& s, std::string& out) {
    if (s.cursor_visible != visible) out += visible ? "\x1b[?25h" : "\x1b[?25l";
    s.cursor_visible = visible;
}

void place_cursor(const VideoBuffer& next, TerminalState& s, std::string& out) {
    const bool visible = cursor_shown(next);
    if (visible) {
        out += cursor_move(s.row, s.col, next.cursor_row, next.cursor_col);
        s.row = next.cursor_row;
        s.col = next.cursor_col;
    }
    set_cursor_visibility(visible, s, out);
}

}  // namespace

std::string cursor_move(int from_row, int from_col, int to_row, int to_col) {
    // Already there: the usual case for the cursor on a wait with nothing new.
    if (from_row >= 0 && from_row == to_row && from_col == to_col) return {};
    std::string best = absolute(to_row, to_col);
    if (from_row < 0) return best;
    // A row move keeps the column, so any row move combines with any column move.
    for (const std::string& vertical : row_moves(from_row, to_row)) {
        for (const std::string& horizontal : column_moves(from_col, to_col)) keep_shorter(best, vertical + horizontal);
    }
    return best;
}

std::string render_screen(const VideoBuffer* shown, const VideoBuffer& next, const RenderStyle& style,
                          TerminalState& state) {
    std::string out;
    const std::vector<Run> runs = changed_runs(shown, next, style.utf8);
    // A cursor that is to be hidden goes first, so it never flickers over the drawing.
    if (!runs.empty() && !cursor_shown(next)) set_cursor_visibility(false, state, out);
    if (!shown) {
        out += "\x1b[0m\x1b[H\x1b[2J";
        state.row = 0, state.col = 0;
        state.attr.reset();
    }
    // Screen order and cheapest-next order each win on some screens: both
    // are written and the shorter is sent.
    TerminalState in_screen_order = state;
    std::string screen_order;
    for (const Run& run : runs) write_run(run, next, style, in_screen_order, screen_order);
    if (runs.size() <= kMaxOrdered) {
        TerminalState in_cheapest_order = state;
        std::string cheapest_order;
        std::vector<bool> done(runs.size(), false);
        for (std::size_t n = 0; n < runs.size(); ++n) {
            const std::size_t i = pick_next(runs, done, in_cheapest_order, style.depth);
            done[i] = true;
            write_run(runs[i], next, style, in_cheapest_order, cheapest_order);
        }
        if (cheapest_order.size() < screen_order.size()) {
            screen_order = std::move(cheapest_order);
            in_screen_order = in_cheapest_order;
        }
    }
    out += screen_order;
    state = in_screen_order;
    place_cursor(next, state, out);
    return out;
}

}  // namespace platform
