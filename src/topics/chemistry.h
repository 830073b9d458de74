// Chemistry: the ideal gas law, a van der Waals real gas, the rms velocity
// of a gas and the energy change of a gas system.
#pragma once

struct TopicMenu;

// The menu as data, for the program's list of topics.
const TopicMenu& chemistry_topic();
