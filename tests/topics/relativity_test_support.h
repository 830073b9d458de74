// Driving the Relativity menu by keys, as a user would.
#pragma once
#include "topic_menu_test_support.h"
#include "topics/relativity.h"

// The topic menu's items, numbered as the menu counts them.
enum RelativityItem {
    kKinetic = 1, kMomentum, kLorentz, kMass, kDilation, kAddition, kTotal, k3d, kDoppler, kAcceleration,
    kCalculator, kConversion, kReturn,
};

class RelativityTest : public TopicMenuTest {
protected:
    RelativityTest() : TopicMenuTest(relativity_topic()) {}
};
