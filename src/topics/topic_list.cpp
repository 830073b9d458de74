#include "topics/topic_list.h"

#include <vector>

#include "topics/chemistry.h"
#include "topics/control_systems.h"
#include "topics/electrostatics.h"
#include "topics/math_functions.h"
#include "topics/optics.h"
#include "topics/physics_level1.h"
#include "topics/physics_level2.h"
#include "topics/quantum.h"
#include "topics/relativity.h"

std::span<const ProgramTopic> program_topic_list() {
    static const ProgramTopic kTopics[] = {
        {"Physics - Level 1", &physics_level1_topic()},
        {"Physics - Level 2", &physics_level2_topic()},
        {"Chemistry", &chemistry_topic()},
        {"Electrostatics/Dynamics", &electrostatics_topic()},
        {"", &math_topic()},  // its own menu runs the tools; listed for the catalogue
        {"Optics", &optics_topic()},
        {"Relativity", &relativity_topic()},
        {"Quantum Physics", &quantum_topic()},
        {"Control Systems", &control_systems_topic()},
    };
    return kTopics;
}

std::span<const TopicMenu* const> program_topics() {
    static const std::vector<const TopicMenu*> kMenus = [] {
        std::vector<const TopicMenu*> menus;
        for (const ProgramTopic& topic : program_topic_list()) menus.push_back(topic.menu);
        return menus;
    }();
    return kMenus;
}

const TopicMenu* topic_of_main_menu_item(std::string_view item) {
    for (const ProgramTopic& topic : program_topic_list())
        if (!topic.main_menu_item.empty() && topic.main_menu_item == item) return topic.menu;
    return nullptr;
}
