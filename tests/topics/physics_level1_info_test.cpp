// The information texts of Physics - Level 1, by the rules every block meets.
#include "info_block_check.h"
#include "topics/physics_level1_info.h"

namespace {

// Checks the six information texts of this topic from a single table. A row names a text, gives
// its numbers and its opening line, and lists the further lines it must contain; the one test
// hands the rows in turn to the checker shared by the topics. Newton's row pins no line beyond the
// opening, so its last list is empty.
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
    // No trace is set here, so the whole row goes to the checker, its name included, not just the
    // text.
    for (const BlockCase& c : kBlocks) expect_block_as_described(c);
}

}  // namespace
