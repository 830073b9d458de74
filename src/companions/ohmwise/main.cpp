// ohmwise.exe: electronics formulas, a companion of Solvarium.
#include "companions/ohmwise/ohmwise.h"

int main() { return companion_main(kOhmwise); }
