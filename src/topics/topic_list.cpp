#include "topics/topic_list.h"

#include "topics/chemistry.h"
#include "topics/optics.h"
#include "topics/physics_level1.h"

std::span<const TopicMenu* const> program_topics() {
    static const TopicMenu* const kTopics[] = {
        &physics_level1_topic(),
        &chemistry_topic(),
        &optics_topic(),
    };
    return kTopics;
}
