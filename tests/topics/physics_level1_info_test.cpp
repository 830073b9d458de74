// The information texts are sized by the box that shows them: each block
// must have exactly its line count and longest line, and must end where
// the info screen will end it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "topics/physics_level1_info.h"
#include "winkit/screen.h"

namespace {

bool ends_block(std::string_view line) {
    if (line.size() < 3) return false;
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    return lower(line[0]) == 'e' && lower(line[1]) == 'n' && lower(line[2]) == 'd';
}

struct BlockCase {
    const char* subject;
    TextBlock (*block)();
    int lines;
    int longest;
    std::string_view opening;
    std::vector<std::string_view> formula_lines;
};

const BlockCase kBlocks[] = {
    {"Newtons Second Law", newton_info, 13, 60, "NEWTONS SECOND LAW is really a vector equation ΣF = ma", {}},
    {"Momentum", momentum_info, 12, 63, "MOMENTUM is a very powerful concept in physics. Conservation",
     {"equation of: p = m*v where m = mass and v = velocity.  Similar",
      "should be written as Σp = m*v where v is a vector and Σp is"}},
    {"Hooke's Law", hooke_info, 10, 61, "HOOKE'S LAW is a good approximation for springs and many",
     {"other related physical systems.  The formula F = -k*x"}},
    {"Traveling Waves", wave_numbers_info, 13, 60, "All traveling waves are represented by the form k*x +- wt",
     {"in the equation Y(x,t) = Ym*sin(kx - wt). This wave is",
      "wave pattern (K = 1/lamda).  The angular wave number is"}},
    {"Wave Velocity", wave_velocity_info, 18, 68,
     "WAVE VELOCITY ON A STRING - Wave velocity is calcluated by taking", {"  v = √(Ft/u)"}},
    {"Uniform Circular Motion", circular_motion_info, 12, 60,
     "UNIFORM CIRCULAR MOTION (UCM) - A particle that moves under",
     {"a = v^2/r  where a = centripetal acceleration, v = velocity", "             and r = radius"}},
};

TEST(PhysicsLevel1Info, BlocksHaveTheirSizesOpeningAndFormulaLines) {
    for (const BlockCase& c : kBlocks) {
        SCOPED_TRACE(c.subject);
        const TextBlock block = c.block();
        const auto end = std::find_if(block.begin(), block.end(), ends_block);
        ASSERT_NE(end, block.end()) << "no terminating line";
        const TextBlock shown(block.begin(), end);

        EXPECT_EQ(static_cast<int>(shown.size()), c.lines);
        int longest = 0;
        for (std::string_view line : shown) longest = std::max(longest, text_width(line));
        EXPECT_EQ(longest, c.longest);
        // The box's heading must fit in its top border.
        EXPECT_GE(longest, 16 + text_width(c.subject) + 2);

        EXPECT_EQ(shown.front(), c.opening);
        for (std::string_view formula : c.formula_lines)
            EXPECT_NE(std::find(shown.begin(), shown.end(), formula), shown.end()) << formula;
    }
}

}  // namespace
