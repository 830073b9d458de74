// The rotational inertia calculator: one mass and one inertia kept for the
// visit, ten bodies, the parallel-axis step and the save to a register.
#pragma once

void rotational_inertia_menu();
