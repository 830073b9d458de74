// Physics - Level 1: Newton, momentum, Hooke, waves, circular motion.
#pragma once

void physics_level1_menu();
