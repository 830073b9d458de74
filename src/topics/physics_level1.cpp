#include "topics/physics_level1.h"

// Placeholder until this piece is built.
void physics_level1_menu() {}
