// Quantum Physics: spectral radiancy, de Broglie wavelength, Compton shift,
// the uncertainty principle.
#pragma once

struct TopicMenu;

const TopicMenu& quantum_topic();
