#include "support/scripted_test.h"

#include <algorithm>
#include <span>
#include <utility>

#include "platform/cp437.h"

namespace {

// The program's frames in code page 437: their corners, and what their
// sides may hold (the side, and the joints of the frame rows across). The
// topic frame's top corners are its own, or the register panel's over a
// topic; the main menu's frame is a solid block all round.
struct Frame {
    std::span<const unsigned char> top_lefts, top_rights;
    unsigned char bottom_left, bottom_right;
    std::span<const unsigned char> left_sides, right_sides;
};
constexpr unsigned char kTopLefts[] = {201, 214}, kTopRights[] = {187, 183};
constexpr unsigned char kLeftSides[] = {186, 204, 199};
constexpr unsigned char kRightSides[] = {186, 185, 182};
constexpr unsigned char kBlock[] = {219};
constexpr Frame kFrames[] = {
    {kTopLefts, kTopRights, 200, 188, kLeftSides, kRightSides},
    {kBlock, kBlock, 219, 219, kBlock, kBlock},
};

bool one_of(unsigned char ch, std::span<const unsigned char> allowed) {
    return std::find(allowed.begin(), allowed.end(), ch) != allowed.end();
}

}  // namespace

ScriptedTest::ScriptedTest() {
    reset_program();
    platform::set_machine(&pc);
    pc.at_every_wait = [this] {
        if (checks_frame && first_frame_fault_.empty()) first_frame_fault_ = frame_fault();
    };
}

ScriptedTest::~ScriptedTest() {
    platform::set_machine(nullptr);
    if (!first_frame_fault_.empty()) ADD_FAILURE() << first_frame_fault_;
}

RunEnd ScriptedTest::run(const std::function<void()>& fn) {
    RunEnd end;
    try {
        fn();
        end.returned = true;
    } catch (const platform::ScriptEnded&) {
        end.script_ended = true;
    } catch (const platform::ProgramExit& exit) {
        end.exit_code = exit.code;
    }
    if (checks_frame && first_frame_fault_.empty()) first_frame_fault_ = frame_fault();
    return end;
}

std::string ScriptedTest::frame_fault() const {
    constexpr int last_row = platform::VideoBuffer::kRows - 1, last_col = platform::VideoBuffer::kCols - 1;
    const auto ch = [&](int r, int c) { return pc.video.at(r, c).ch; };
    for (const Frame& f : kFrames) {
        if (!one_of(ch(0, 0), f.top_lefts) || !one_of(ch(0, last_col), f.top_rights) ||
            ch(last_row, 0) != f.bottom_left || ch(last_row, last_col) != f.bottom_right)
            continue;
        for (int r = 1; r < last_row; ++r)
            for (const auto& [c, sides] : {std::pair{0, f.left_sides}, std::pair{last_col, f.right_sides}})
                if (!one_of(ch(r, c), sides))
                    return "the frame is broken at row " + std::to_string(r) + ", column " + std::to_string(c) +
                           " by '" + text_at(r, c, 1) + "':\n" + screen();
    }
    return "";
}

std::string ScriptedTest::row(int r) const { return pc.video.row_text(r); }

std::string ScriptedTest::text_at(int r, int c, int len) const {
    std::string out;
    // Cells past the right edge are left out, so the text can be shorter than len.
    for (int i = 0; i < len && c + i < platform::VideoBuffer::kCols; ++i)
        out += platform::cp437_to_utf8(pc.video.at(r, c + i).ch);
    return out;
}

std::string ScriptedTest::work_area() const { return rows_text(5, 21); }

int ScriptedTest::attr_at(int r, int c) const { return pc.video.at(r, c).attr; }

bool ScriptedTest::screen_contains(std::string_view text) const {
    for (int r = 0; r < platform::VideoBuffer::kRows; ++r)
        if (row(r).find(text) != std::string::npos) return true;
    return false;
}

std::string ScriptedTest::screen() const {
    std::string out;
    for (int r = 0; r < platform::VideoBuffer::kRows; ++r) out += row(r) + "\n";
    return out;
}

std::string ScriptedTest::rows_text(int first, int last) const {
    std::string out;
    for (int r = first; r <= last; ++r) {
        std::string line = text_at(r, 1, 78);
        // On a blank row the search gives npos, and npos + 1 wraps to 0, so the whole line is
        // erased.
        line.erase(line.find_last_not_of(' ') + 1);
        out += line + "\n";
    }
    return out;
}

std::vector<platform::Cell> ScriptedTest::cells() const {
    std::vector<platform::Cell> all;
    for (int r = 0; r < platform::VideoBuffer::kRows; ++r)
        for (int c = 0; c < platform::VideoBuffer::kCols; ++c) all.push_back(pc.video.at(r, c));
    return all;
}

std::string ScriptedTest::padded(std::string text, int n) {
    const int width = platform::text_width(text);
    if (width < n) text.append(static_cast<std::size_t>(n - width), ' ');
    return text;
}

namespace {

// A cell that belongs to the text of an item: not a blank, a frame line or
// the '*' that marks an information screen.
bool text_cell(const platform::Cell& cell) { return cell.ch > ' ' && cell.ch < 0x80 && cell.ch != '*'; }

}  // namespace

std::vector<std::pair<int, int>> ScriptedTest::items_at(std::string_view text) const {
    std::vector<std::pair<int, int>> found;
    const std::string wanted = platform::utf8_to_cp437(text);
    const int n = static_cast<int>(wanted.size());
    const auto ch = [&](int r, int c) { return pc.video.at(r, c).ch; };
    // Beside the item: the row's end, a cell of no text, or one blank and then one.
    const auto apart = [&](int r, int c, int step) {
        for (int k = 0; k < 2; ++k, c += step) {
            if (c < 0 || c >= platform::VideoBuffer::kCols) return true;
            if (!text_cell(pc.video.at(r, c))) {
                if (ch(r, c) != ' ') return true;
                continue;
            }
            return false;
        }
        return true;
    };
    for (int r = 0; r < platform::VideoBuffer::kRows; ++r)
        for (int c = 0; c + n <= platform::VideoBuffer::kCols; ++c) {
            int i = 0;
            while (i < n && ch(r, c + i) == static_cast<unsigned char>(wanted[static_cast<std::size_t>(i)])) ++i;
            if (i == n && apart(r, c - 1, -1) && apart(r, c + n, 1)) found.emplace_back(r, c);
        }
    return found;
}

std::optional<std::pair<int, int>> ScriptedTest::item_at(std::string_view text) const {
    const auto found = items_at(text);
    if (found.empty()) return std::nullopt;
    return found.front();
}

bool ScriptedTest::item_highlighted(std::string_view text) const {
    for (const auto& [r, c] : items_at(text))
        if (attr_at(r, c) == colours().selected_text) return true;
    return false;
}

std::optional<std::pair<int, int>> ScriptedTest::bar_at() const {
    for (int r = 0; r < platform::VideoBuffer::kRows; ++r)
        for (int c = 0; c < platform::VideoBuffer::kCols; ++c)
            if (attr_at(r, c) == colours().selected_text) return std::pair{r, c};
    return std::nullopt;
}

void ScriptedTest::move_to_item(std::string_view text) { look_for_item(std::string(text), 0, -1); }

// Down goes through a column; where it goes no further down (the column
// wrapped, or the menu is one row) Right takes the bar to the next column.
void ScriptedTest::look_for_item(const std::string& text, int moves, int row_before_down) {
    constexpr int kMostMoves = 100;  // more than any menu needs
    pc.check([this, text, moves, row_before_down] {
        const auto bar = bar_at();
        if (!item_at(text)) {
            ADD_FAILURE() << "no item \"" << text << "\" on the screen\n" << screen();
        } else if (!bar || moves > kMostMoves) {
            ADD_FAILURE() << "no bar reaches \"" << text << "\"\n" << screen();
        } else if (!item_highlighted(text)) {
            const bool down = row_before_down < 0 || bar->first > row_before_down;
            pc.extended(down ? kDownKey : kRightKey);
            look_for_item(text, moves + 1, down ? bar->first : -1);
        }
    });
}

void ScriptedTest::choose_item(std::string_view text) {
    move_to_item(text);
    pc.key('\r');
}
