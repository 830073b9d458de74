// molekit.exe: the chemistry kit, a companion of Solvarium.
#include "companions/molekit/molekit.h"

int main() { return companion_main(kMolekit); }
