// Optics: the critical and Brewster angles, double-slit interference,
// Rayleigh's criterion and the speed of light in a medium.
#pragma once

struct TopicMenu;

// The menu as data, for the program's list of topics.
const TopicMenu& optics_topic();
