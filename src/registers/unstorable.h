// A register holds only what a register file can give back: a finite number.
#pragma once

// When value is no finite number, says "Number out of range - not stored"
// on the MESSAGES line and returns true; otherwise does nothing.
bool refuse_unstorable(double value);
