/*
 * Puts the program on a scripted machine for each test and reads its screen back as text. The
 * constructor resets the program's values and installs pc, run carries out a function and sorts
 * how it ended, and the readers then look at the video buffer that the run left behind.
 */
#include "support/scripted_test.h"

#include "platform/cp437.h"

ScriptedTest::ScriptedTest() {
    reset_program();
    platform::set_machine(&pc);
}

// Uninstalls pc before it is destroyed, so the platform keeps no pointer to a dead machine.
ScriptedTest::~ScriptedTest() { platform::set_machine(nullptr); }

RunEnd ScriptedTest::run(const std::function<void()>& fn) {
    RunEnd end;
    try {
        fn();
        // Reached only if fn did not throw, so one field of RunEnd is set for each kind of end.
        // Other exceptions pass through to the test.
        end.returned = true;
    } catch (const platform::ScriptEnded&) {
        end.script_ended = true;
    } catch (const platform::ProgramExit& exit) {
        end.exit_code = exit.code;
    }
    return end;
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
