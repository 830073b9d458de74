// curvex.exe: the JFET transfer curve, a companion of Solvarium.
#include "companions/curvex/curvex.h"

int main() { return companion_main(kCurvex); }
