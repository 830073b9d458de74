#include "topics/topic_list.h"

#include "topics/physics_level1.h"
#include "topics/physics_level2.h"

std::span<const TopicMenu* const> program_topics() {
    static const TopicMenu* const kTopics[] = {
        &physics_level1_topic(),
        &physics_level2_topic(),
    };
    return kTopics;
}
