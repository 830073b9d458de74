#include "support/scripted_test.h"

#include <algorithm>
#include <span>
#include <utility>

#include "platform/cp437.h"

namespace {

// The program's frame in code page 437: its corners, and what its sides may
// hold (the side, and the joints of the frame rows across).
// The top corners are the main frame's, or the register panel's over a topic.
constexpr unsigned char kTopLefts[] = {201, 214}, kTopRights[] = {187, 183};
constexpr unsigned char kBottomLeft = 200, kBottomRight = 188;
constexpr unsigned char kLeftSides[] = {186, 204, 199};
constexpr unsigned char kRightSides[] = {186, 185, 182};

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
    if (!one_of(ch(0, 0), kTopLefts) || !one_of(ch(0, last_col), kTopRights) || ch(last_row, 0) != kBottomLeft ||
        ch(last_row, last_col) != kBottomRight)
        return "";
    for (int r = 1; r < last_row; ++r)
        for (const auto& [c, sides] : {std::pair{0, std::span(kLeftSides)}, std::pair{last_col, std::span(kRightSides)}})
            if (!one_of(ch(r, c), sides))
                return "the frame is broken at row " + std::to_string(r) + ", column " + std::to_string(c) + " by '" +
                       text_at(r, c, 1) + "':\n" + screen();
    return "";
}

std::string ScriptedTest::row(int r) const { return pc.video.row_text(r); }

std::string ScriptedTest::text_at(int r, int c, int len) const {
    std::string out;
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
