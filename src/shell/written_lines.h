// A result line that its solver writes in a form of its own (several lines,
// its own number format) read back as text: written on the screen, in
// memory, and taken off it row by row. The command line needs a screen in
// memory for this; it draws on no terminal.
#pragma once
#include <string>
#include <vector>

#include "solver/description.h"

std::vector<std::string> written_lines(const solver::ResultLine& line, const solver::Solved& s);
