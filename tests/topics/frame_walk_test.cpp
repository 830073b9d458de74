// A walk through every solver of every topic, from each choice of its first
// menu, typing long values (twelve characters, a negative exponent) at the
// digits settings 3 and 7: after every key the topic screen's frame (columns
// 0 and 79, and its ruled rows) must stand as it was drawn.
#include <string>
#include <vector>

#include "registers/panel.h"
#include "solver/description.h"
#include "support/scripted_test.h"
#include "topics/layout_check.h"
#include "topics/topic_list.h"
#include "winkit/input.h"
#include "winkit/screen.h"

namespace {

// How many choices the first menu a solver shows has: its variable menu, or
// the rotational inertia calculator's fourteen items; one for the others.
int first_menu_choices(const solver::Description& d) {
    if (d.menu != nullptr) return static_cast<int>(d.menu->items.size());
    return d.subject == "Rotational Inertia" ? 14 : 1;
}

struct FrameCell {
    int row, col;
    platform::Cell cell;
};

class FrameWalkTest : public ScriptedTest {
protected:
    // The frame's cells as the topic screen draws them: its two sides and
    // every row ruled across.
    std::vector<FrameCell> frame() const {
        std::vector<FrameCell> cells;
        for (int r = 0; r < platform::VideoBuffer::kRows; ++r) {
            const std::string ruled = text_at(r, 1, 1);
            const bool across = ruled == "─" || ruled == "═";
            for (int c = 0; c < platform::VideoBuffer::kCols; ++c)
                if (across || c == 0 || c == platform::VideoBuffer::kCols - 1) cells.push_back({r, c, pc.video.at(r, c)});
        }
        return cells;
    }

    // The first frame cell that is not as drawn, said for a failure; empty
    // while the frame is whole.
    std::string broken(const std::vector<FrameCell>& drawn) const {
        for (const FrameCell& f : drawn) {
            const platform::Cell now = pc.video.at(f.row, f.col);
            if (now.ch != f.cell.ch || now.attr != f.cell.attr)
                return "row " + std::to_string(f.row) + ", column " + std::to_string(f.col) + "\n" + screen();
        }
        return {};
    }

    // Walks one solver: Down arrows to the menu choice and Enter, then long
    // values, each followed by Enter, with the frame checked after every key.
    // Returns the first break seen.
    std::string walk(const solver::Description& d, int downs, const std::string& value) {
        clear_screen();
        prepare_topic_screen();
        const std::vector<FrameCell> drawn = frame();
        std::string seen;
        const auto check = [&] {
            if (seen.empty()) seen = broken(drawn);
        };
        for (int i = 0; i < downs; ++i) {
            pc.extended(key::down);
            pc.check(check);
        }
        if (first_menu_choices(d) > 1) pc.type("\r");
        for (int n = 0; n < 14; ++n) {
            for (const char ch : value + "\r") {
                pc.type(std::string(1, ch));
                pc.check(check);
            }
        }
        run([&d] { solver::run_solver(d); });
        return seen;
    }
};

TEST_F(FrameWalkTest, EverySolverLeavesTheFrameWholeAtDigits3And7) {
    std::vector<layout::Described> all;
    for (const TopicMenu* topic : program_topics()) layout::add_descriptions(*topic, all);
    for (const int digits : {3, 7})
        for (const layout::Described& s : all)
            for (int downs = 0; downs < first_menu_choices(*s.d); ++downs)
                for (const std::string value : {"-1.23456e-300", "123456789012"}) {
                    program().decimal_digits = digits;
                    const std::string seen = walk(*s.d, downs, value);
                    EXPECT_EQ(seen, "") << s.name << ", digits " << digits << ", " << downs << " down, typing "
                                        << value << ": the frame is broken at ";
                }
}

}  // namespace
