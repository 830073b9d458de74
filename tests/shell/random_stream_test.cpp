// Random keys and clicks into the whole program: whatever arrives, it must
// never crash, never spin without waiting, and end only the ways it may.
#include <optional>
#include <random>
#include <string_view>

#include "shell/main_program.h"
#include "support/scripted_test.h"

namespace {

class RandomStreamTest : public ScriptedTest, public ::testing::WithParamInterface<unsigned> {
protected:
    void queue_random_events(unsigned seed, int count) {
        std::mt19937 rng(seed);
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        static constexpr int kSecondCodes[] = {59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 71, 72, 73,
                                               75, 77, 79, 80, 81, 82, 83, 18, 46, 31, 16, 47};
        static constexpr std::string_view kWords[] = {"12", "-3.5e2", "0", "1e999", "y", "n", "s", "x"};
        for (int i = 0; i < count; ++i) {
            const int kind = pick(0, 99);
            if (kind < 22) {
                pc.extended(pick(0, 9) == 0 ? pick(0, 255) : kSecondCodes[pick(0, std::size(kSecondCodes) - 1)]);
            } else if (kind < 32) {
                pc.key(27);
            } else if (kind < 47) {
                pc.key(13);
            } else if (kind < 57) {
                pc.key(pick('0', '9'));
            } else if (kind < 69) {
                pc.key(pick(0, 1) ? pick('a', 'z') : pick('A', 'Z'));
            } else if (kind < 74) {
                pc.key(pick(1, 255));
            } else if (kind < 78) {
                pc.type(kWords[pick(0, std::size(kWords) - 1)]);
            } else if (kind < 95) {
                pc.click(pick(0, 24), pick(0, 79));
            } else if (kind < 98) {
                pc.click_with_right_held(pick(0, 24), pick(0, 79));
            } else {
                pc.set_clock({1992, pick(1, 12), pick(1, 28), pick(0, 23), pick(0, 59)});
            }
        }
    }
};

TEST_P(RandomStreamTest, TheWholeProgramSurvivesRandomInput) {
    pc.mouse.installed = true;
    queue_random_events(GetParam(), 3000);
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
