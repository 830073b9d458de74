// Driving the Physics - Level 1 menu by keys, as a user would.
#pragma once
#include "topic_menu_test_support.h"
#include "topics/physics_level1.h"

class PhysicsLevel1Test : public TopicMenuTest {
protected:
    PhysicsLevel1Test() : TopicMenuTest(physics_level1_topic()) {}
};
