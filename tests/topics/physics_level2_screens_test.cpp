// Physics - Level 2 screens with long values: nothing written over the
// frame or over other text, nothing hidden under a menu, nothing left behind.
#include <string>

#include "physics_level2_test_support.h"

namespace {

using namespace level2;

class PhysicsLevel2Screens : public PhysicsLevel2Test {};

// A particle's fields hold what they can before the label after them; the
// centre and the sums stand apart, each whole.
TEST_F(PhysicsLevel2Screens, CentreOfMassWithLongValues) {
    start(kCentreOfMass, 0, "1\r1\r-123456\r-1234567\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(19, 6, 44), "Center of mass : (-123456.0000,-1.2346e+006)");
    EXPECT_EQ(text_at(20, 46, 29), "Sum of X   : -1.235e+005 kg·m");
    EXPECT_EQ(text_at(21, 46, 29), "Sum of Y   : -1.235e+006 kg·m");
    EXPECT_EQ(text_at(20, 6, 25), "Mass total     : 1.000 kg");

    start(kCentreOfMass, 0, "1\r123456789012\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(10, 21, 20), "123456» X Distance >") << screen();
}

// The unit of a long echo stays in sight while "Modify Select" or "Select
// Density" is open.
TEST_F(PhysicsLevel2Screens, MenusOpenBesideTheEchoes) {
    start(kProjectile, 0, "-1.23456e-300\r\r123456789012\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_NE(row(9).find("-1.23456e-300 m/s"), std::string::npos) << screen();
    EXPECT_NE(row(11).find("123456789012 degrees"), std::string::npos) << screen();

    start(kDrag, 0, "-1.23456e-300\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_NE(row(12).find("-1.23456e-300 m/s"), std::string::npos) << screen();
    EXPECT_NE(screen().find("Select Density"), std::string::npos);
}

}  // namespace
