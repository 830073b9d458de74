// The five-level stack's moves, as pure functions: each takes the levels and
// gives the new ones (index 0 is X, index 4 is level 5).
#pragma once
#include <array>

using StackLevels = std::array<double, 5>;

StackLevels push(const StackLevels& s, double v);          // everything up one, level 5 lost
StackLevels drop_with(const StackLevels& s, double r);     // everything down one, level 5 = 0, X = r
StackLevels set_x(const StackLevels& s, double v);         // X only
StackLevels roll_down(const StackLevels& s);               // key R: X takes Y, level 5 takes old X
StackLevels roll_up(const StackLevels& s);                 // Ctrl R: X takes level 5
bool all_finite(const StackLevels& s);
