// drifter.exe: the screen saver, a companion of Solvarium.
#include "companions/drifter/drifter.h"

int main() { return companion_main(kDrifter); }
