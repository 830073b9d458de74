// Random keys, clicks and clock steps for a scripted machine: what a cat on
// the keyboard and a restless mouse would give, the same for the same seed.
#pragma once
#include <random>
#include <string_view>

#include "platform/scripted/scripted_machine.h"

// Adds count events to the script without running anything. All choices draw from one generator,
// so adding, removing or reordering a pick changes the later events of every seed.
inline void queue_random_events(platform::ScriptedMachine& pc, unsigned seed, int count) {
    std::mt19937 rng(seed);
    // Both ends are included, hence the - 1 on the array sizes below.
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    static constexpr int kSecondCodes[] = {59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 71, 72, 73,
                                           75, 77, 79, 80, 81, 82, 83, 18, 46, 31, 16, 47};
    static constexpr std::string_view kWords[] = {"12", "-3.5e2", "0", "1e999", "y", "n", "s", "x"};
    for (int i = 0; i < count; ++i) {
        // The bounds are running percentages: below 22 is a two-code key, 22 to 31 Escape, 32 to
        // 46 Enter, and so on up to 98 and 99 for the clock.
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
            // Starts at 1 because 0 announces a two-code key.
            pc.key(pick(1, 255));
        } else if (kind < 78) {
            pc.type(kWords[pick(0, std::size(kWords) - 1)]);
        } else if (kind < 95) {
            pc.click(pick(0, 24), pick(0, 79));
        } else if (kind < 98) {
            pc.click_with_right_held(pick(0, 24), pick(0, 79));
        } else {
            // Stopping at day 28 keeps the date valid in every month.
            pc.set_clock({1992, pick(1, 12), pick(1, 28), pick(0, 23), pick(0, 59)});
        }
    }
}
