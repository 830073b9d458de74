// formlist.exe: the Formula-Constant List, a companion of Solvarium.
#include "companions/formlist/formlist.h"

int main() { return companion_main(kFormlist); }
