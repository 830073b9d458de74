// Ohmwise's side of the register exchange with Solvarium: svpasreg.dat in
// the working directory, nine "%e  " fields, read at start and written back
// at the end.
#pragma once
#include <string>

namespace ohmwise {

// Reads the file into registers 1 to 9. Registers the file does not give a
// number stay at 0. Returns the notice telling the user what came in.
std::string take_registers_from_solvarium();

// Writes the nine registers back; false when the file cannot be written.
bool hand_registers_to_solvarium();

}  // namespace ohmwise
