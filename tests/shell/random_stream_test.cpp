// Random keys and clicks into the whole program: whatever arrives, it must
// never crash, never spin without waiting, and end only the ways it may.
// Program starts are only recorded by the scripted machine, so no companion
// or shell really runs.
#include <optional>

#include "shell/main_program.h"
#include "support/random_events.h"
#include "support/scripted_test.h"

namespace {

class RandomStreamTest : public ScriptedTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(RandomStreamTest, TheWholeProgramSurvivesRandomInput) {
    pc.mouse.installed = true;
    queue_random_events(pc, GetParam(), 3000);
    int starts = 0;
    // Quitting or a fatal kit error ends one run; the rest of the stream
    // goes to a fresh start, until the program waits with nothing left.
    for (;;) {
        ++starts;
        ASSERT_LT(starts, 3000) << "the program keeps ending without taking input";
        std::optional<int> code;
        const RunEnd end = run([&] { code = run_solvarium(); });
        if (end.returned) { EXPECT_EQ(code, 0); }
        if (end.script_ended) break;
    }
    EXPECT_EQ(pc.heap.free_bytes(), 65535u) << "every save area is given back";
    EXPECT_TRUE(pc.video.cursor_row >= 0 && pc.video.cursor_row < 25);
}

INSTANTIATE_TEST_SUITE_P(RandomStream, RandomStreamTest, ::testing::Values(1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u));

}  // namespace
