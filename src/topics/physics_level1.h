// Physics - Level 1: Newton, momentum, Hooke, waves, circular motion.
#pragma once

struct TopicMenu;

// The menu as data, for the program's list of topics.
const TopicMenu& physics_level1_topic();
