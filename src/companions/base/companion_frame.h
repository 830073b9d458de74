// The frame every companion screen stands in: Solvarium's topic frame with
// the companion's title, and a line naming the keys (and the way out) on
// the bottom edge. The work area inside is rows 3 to 21, columns 1 to 78;
// notices go on the MESSAGES line, row 23.
#pragma once
#include <string_view>

void draw_companion_frame(std::string_view title, std::string_view keys);

// Puts another key line on the bottom edge.
void show_companion_keys(std::string_view keys);

// Whether a click at (row, col) hits the key `key` of the key line keys, as
// show_companion_keys puts it there: the key and the words naming what it
// does, up to the next key (two spaces part them).
bool on_companion_key(std::string_view keys, std::string_view key, int row, int col);
