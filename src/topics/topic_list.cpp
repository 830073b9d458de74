#include "topics/topic_list.h"

#include "topics/chemistry.h"
#include "topics/control_systems.h"
#include "topics/electrostatics.h"
#include "topics/math_functions.h"
#include "topics/optics.h"
#include "topics/physics_level1.h"
#include "topics/physics_level2.h"
#include "topics/quantum.h"
#include "topics/relativity.h"

std::span<const TopicMenu* const> program_topics() {
    static const TopicMenu* const kTopics[] = {
        // in the main menu's order
        &physics_level1_topic(),
        &physics_level2_topic(),
        &chemistry_topic(),
        &electrostatics_topic(),
        &math_topic(),
        &optics_topic(),
        &relativity_topic(),
        &quantum_topic(),
        &control_systems_topic(),
    };
    return kTopics;
}
