// The rules every solver description shares, checked over every description
// of the program: a solver added to a topic menu is covered here by itself.
#include <string>
#include <vector>

#include "registers/panel.h"
#include "solver/description.h"
#include "support/scripted_test.h"
#include "topics/topic_list.h"
#include "winkit/input.h"
#include "winkit/screen.h"

namespace {

using solver::Description;

struct Named {
    std::string item;
    const Description* d;
};

// The solvers that run_solver walks; flows of their own have tests of their own.
std::vector<Named> described_solvers() {
    std::vector<Named> all;
    for (const TopicMenu* topic : program_topics())
        for (const TopicItem& item : topic->items)
            if (item.solver != nullptr && item.solver->flow == nullptr) all.push_back({std::string(item.text), item.solver});
    return all;
}

class DescriptionsTest : public ScriptedTest {
protected:
    RunEnd solve(const Description& d) {
        clear_screen();
        prepare_topic_screen();
        return run([&d] { solver::run_solver(d); });
    }
    bool work_area_clear() const {
        for (int r = 5; r <= 21; ++r)
            if (text_at(r, 1, 78) != std::string(78, ' ')) return false;
        return true;
    }
    // The information box's heading, above the MESSAGES line (which keeps a
    // trace of it after the box closes).
    bool info_box_shown(const std::string& heading) const {
        for (int r = 0; r < 23; ++r)
            if (row(r).find(heading) != std::string::npos) return true;
        return false;
    }
    bool at_the_end_of_a_pass() const {
        return row(19).find("Select Option") != std::string::npos ||
               row(23).find("Press 'y' to do another calc") != std::string::npos;
    }
    // Keys that reach the end of a pass: the first variable, then a value for
    // every prompt, as many as the solver asks. The values fall from one
    // prompt to the next, so that a solver that wants its inputs apart (a
    // wavelength below the slit distance) gets them.
    std::string keys_to_the_end(const Description& d) {
        std::string keys = d.menu ? "\r" : "";
        for (int prompts = 0; prompts < 16; ++prompts) {
            pc.type(keys);
            if (solve(d).script_ended && at_the_end_of_a_pass()) return keys;
            keys += std::to_string(20 - prompts) + "\r";
        }
        ADD_FAILURE() << d.subject << ": no end of a pass after 16 prompts\n" << screen();
        return keys;
    }
};

TEST_F(DescriptionsTest, TheProgramHasDescribedSolvers) { EXPECT_GE(described_solvers().size(), 6u); }

TEST_F(DescriptionsTest, EscapeAtTheFirstStepLeavesWithTheWorkAreaCleared) {
    for (const Named& s : described_solvers()) {
        pc.type("\x1b");
        EXPECT_TRUE(solve(*s.d).returned) << s.item;
        EXPECT_TRUE(work_area_clear()) << s.item << "\n" << screen();
    }
}

TEST_F(DescriptionsTest, F1AtTheFirstStepExplainsWhereThereIsAnExplanation) {
    for (const Named& s : described_solvers()) {
        const std::string heading = "Information on " + std::string(s.d->subject) + " ";
        pc.extended(key::f1);
        const RunEnd end = solve(*s.d);
        EXPECT_EQ(s.d->has_info(), info_box_shown(heading)) << s.item << "\n" << screen();
        if (s.d->has_info()) {
            EXPECT_TRUE(end.script_ended) << s.item;
            EXPECT_EQ(s.item[0], '*') << s.item << ": an explanation is marked in the menu";
            pc.extended(key::f1);
            pc.key(' ');  // closes it: the same step waits again, with the hint back
            EXPECT_TRUE(solve(*s.d).script_ended) << s.item;
            EXPECT_FALSE(info_box_shown(heading)) << s.item;
        } else {
            EXPECT_NE(s.item[0], '*') << s.item << ": no explanation to mark";
        }
    }
}

TEST_F(DescriptionsTest, APassEndsInItsDialogueAndLeavingClearsTheWorkArea) {
    for (const Named& s : described_solvers()) {
        const std::string keys = keys_to_the_end(*s.d);
        const bool saves = s.d->ending.kind == solver::Ending::save;
        EXPECT_EQ(saves, row(19).find("Select Option") != std::string::npos) << s.item << "\n" << screen();
        pc.type(keys + (saves ? "X" : "n"));
        EXPECT_TRUE(solve(*s.d).returned) << s.item;
        EXPECT_TRUE(work_area_clear()) << s.item << "\n" << screen();
        if (!saves) continue;
        registers()[9] = -1.0;
        pc.type(keys + "S9\rX");  // what the pass offers reaches the register
        solve(*s.d);
        EXPECT_NE(registers()[9], -1.0) << s.item;
    }
}

}  // namespace

namespace {

// F1 at a later prompt, where it leaves the solver, takes what the solver
// drew as Escape does: no heading or caption stays around the topic menu.
TEST_F(DescriptionsTest, LeavingByF1AtALaterPromptClearsTheWorkArea) {
    int left_by_f1 = 0;
    for (const Named& s : described_solvers()) {
        pc.type(std::string(s.d->menu ? "\r" : "") + "5\r");
        pc.extended(key::f1);
        if (!solve(*s.d).returned) continue;
        ++left_by_f1;
        EXPECT_TRUE(work_area_clear()) << s.item << "\n" << screen();
    }
    EXPECT_GE(left_by_f1, 10);
}

}  // namespace
