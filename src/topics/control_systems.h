// Control Systems: the overshoot of a second-order step response and its
// settling and peak times.
#pragma once

struct TopicMenu;

const TopicMenu& control_systems_topic();
