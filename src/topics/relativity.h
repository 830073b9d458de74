// Relativity: ten special-relativity solvers, from kinetic energy to the
// acceleration seen from a moving frame.
#pragma once

struct TopicMenu;

// The menu as data, for the program's list of topics.
const TopicMenu& relativity_topic();
