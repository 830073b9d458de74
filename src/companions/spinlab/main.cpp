// spinlab.exe: rotational effects, a companion of Solvarium.
#include "companions/spinlab/spinlab.h"

int main() { return companion_main(kSpinlab); }
