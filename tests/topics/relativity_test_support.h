// Driving the Relativity menu by keys, as a user would.
#pragma once
#include "topic_menu_test_support.h"
#include "topics/relativity.h"

// The topic menu's items, found on the screen by their texts.
enum RelativityItem {
    kKinetic, kMomentum, kLorentz, kMass, kDilation, kAddition, kTotal, k3d, kDoppler, kAcceleration,
    kCalculator, kConversion, kReturn,
};
inline constexpr std::string_view kRelativityItems[] = {
    "Kinetic Energy", "Momentum", "Calculate Lorentz Factor", "Relativistic Mass",
    "Time Dialation/Length Contraction in S'", "Relativistic Velocity Law", "Total Energy",
    "Relativistic Velocity for a 3d Frame", "Doppler Shift", "Relativistic Acceleration",
    "SV Calculator", "Conversion Utility", "Return to main menu",
};

class RelativityTest : public TopicMenuTest {
protected:
    RelativityTest() : TopicMenuTest(relativity_topic()) {}

    void pick(RelativityItem item) { choose_item(kRelativityItems[item]); }
    bool topic_item_highlighted(RelativityItem item) const { return item_highlighted(kRelativityItems[item]); }
};
