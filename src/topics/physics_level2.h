// Physics - Level 2: kinematics, projectile, drag, Doppler, energy, work,
// gravitation and the rotational inertia calculator.
#pragma once

struct TopicMenu;

// The menu as data, for the program's list of topics.
const TopicMenu& physics_level2_topic();
