// The companions' key line: a click hits a key where show_companion_keys
// draws it, the key with the words after it up to the next key.
#include <string_view>

#include "companion_fixture.h"
#include "companions/base/companion_frame.h"

namespace {

class CompanionKeysTest : public CompanionTest {};

TEST_F(CompanionKeysTest, AClickHitsAKeyWhereTheKeyLineShowsIt) {
    constexpr std::string_view kKeys = "↑↓ Move  Esc Exit";
    ASSERT_TRUE(run([&] { show_companion_keys(kKeys); }).returned);
    // 17 cells and a blank either side, centred: "↑↓ Move" in 32 to 38, "Esc Exit" in 41 to 48.
    ASSERT_EQ(text_at(24, 31, 19), " ↑↓ Move  Esc Exit ");
    struct Case {
        std::string_view key;
        int row, col;
        bool hit;
    };
    constexpr Case kCases[] = {
        {"Esc", 24, 41, true},  {"Esc", 24, 48, true}, {"Esc", 24, 40, false}, {"Esc", 24, 49, false},
        {"Esc", 23, 41, false}, {"↑↓", 24, 32, true},  {"↑↓", 24, 38, true},  {"↑↓", 24, 39, false},
        {"F1", 24, 41, false},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(on_companion_key(kKeys, c.key, c.row, c.col), c.hit) << c.key << " at " << c.row << "," << c.col;
}

}  // namespace
