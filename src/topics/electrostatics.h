// Electrostatics/Dynamics: Coulomb's law, the field and voltage of a point
// charge, the plate capacitor, the magnetic field, inductance.
#pragma once

struct TopicMenu;

const TopicMenu& electrostatics_topic();
