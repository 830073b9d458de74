// Control Systems: the overshoot of a second-order step response and its
// settling and peak times.
#pragma once

struct TopicMenu;

void control_systems_menu();
const TopicMenu& control_systems_topic();
