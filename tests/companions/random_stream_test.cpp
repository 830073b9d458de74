// Random keys, clicks and frames into every companion: whatever arrives,
// none may crash, spin without waiting, or end but by its way out.
#include <tuple>

#include "companion_fixture.h"
#include "companions/curvex/curvex.h"
#include "companions/drifter/drifter.h"
#include "companions/formlist/formlist.h"
#include "companions/molekit/molekit.h"
#include "companions/ohmwise/ohmwise.h"
#include "companions/spinlab/spinlab.h"
#include "support/random_events.h"

namespace {

constexpr const CompanionProgram* kPrograms[] = {&kCurvex, &kMolekit, &kSpinlab, &kDrifter, &kFormlist, &kOhmwise};

class CompanionRandomStreamTest : public CompanionTest,
                                  public ::testing::WithParamInterface<std::tuple<int, unsigned>> {};

TEST_P(CompanionRandomStreamTest, SurvivesRandomInput) {
    const CompanionProgram& program = *kPrograms[std::get<0>(GetParam())];
    constexpr int kEvents = 3000;
    queue_random_events(pc, std::get<1>(GetParam()), kEvents);
    for (int starts = 1;; ++starts) {
        // The screen saver may end at every key, but never without one (a
        // random word types up to six keys).
        ASSERT_LE(starts, 6 * kEvents + 1) << program.name << " keeps ending without taking input";
        const PlotCells cells = starts % 2 ? PlotCells::blocks : PlotCells::ascii;
        const RunEnd end = run_program(program.run, cells);
        ASSERT_FALSE(end.exit_code) << program.name;
        if (end.script_ended) break;
        EXPECT_TRUE(screen_blank()) << program.name << " left by its way out";
    }
    EXPECT_EQ(pc.heap.free_bytes(), 65535u) << "every save area is given back";
}

INSTANTIATE_TEST_SUITE_P(RandomStream, CompanionRandomStreamTest,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kPrograms))), ::testing::Values(1u, 2u, 3u, 5u)));

}  // namespace
