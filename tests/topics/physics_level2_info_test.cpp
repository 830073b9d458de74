// The Physics - Level 2 information texts: their sizes, openings and the
// formula lines a student reads, the projectile's as mended.
#include "info_block_check.h"
#include "topics/physics_level2_info.h"

namespace {

const InfoBlockCase kBlocks[] = {
    {"Motion with da/dt = 0", kinematics_velocity_info, 13, 64,
     "MOTION WITH CONSTANT ACCELERATION - This function is one of",
     {"The equation used is: Vf = Vo + a*t", "Where Vf = Final Velocity, Vo = Initial Velocity, a=acceleration",
      "      t = time."}},
    {"Motion with da/dt = 0", kinematics_displacement_info, 13, 65,
     "MOTION WITH CONSTANT ACCELERATION - This function the second of 2",
     {"The equation used is: xf-xi = Vo*t + .5*a*t^2", "Where Vo = Initial Velocity, a=acceleration, t = time",
      "      and xf-xi = delta x = distance traveled"}},
    {"Projectile Motion", projectile_info, 13, 64, "PROJECTILE MOTION - HORIZONTAL RANGE - This function calculates",
     {"The equation used is: R = Vo²*sin(2Θ)/a", "Where Vo = Initial Velocity, a=acceleration, Θ = launch angle",
      "      and R = distance traveled"}},
    // Shown from row 5, so at most 16 lines fit above the MESSAGES line.
    {"Dopler Shift", doppler_info, 15, 64, "DOPLER SHIFT- The pitch of a sound changes when its source or",
     {"   moving toward:  f' = f*(343 + vd)/(343 - vs)", "   moving away:    f' = f*(343 - vd)/(343 + vs)"}},
};

TEST(PhysicsLevel2Info, BlocksHaveTheirSizesOpeningAndFormulaLines) {
    for (const InfoBlockCase& c : kBlocks) expect_info_block(c);
}

}  // namespace
