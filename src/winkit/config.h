// The colour scheme's file, zelpro.cfg: one line of seven integers.
#pragma once
#include <string>

#include "common/program_values.h"

// Loads the scheme and returns the monitor flag, creating or repairing the
// file with the display's defaults. May end the program on file failures.
int read_config();

// The colours of this run: read_config's, or, when NO_COLOR is set and not
// empty, the monochrome scheme with the monitor flag 0 (as a monochrome
// display has), zelpro.cfg left as read_config left it. Returns the flag.
int read_colour_settings();

// The file's line for a monitor flag and a scheme: "%d %d %d %d %d %d %d \n".
std::string config_line(int monitor_flag, const ColourScheme& scheme);

// Writes the current scheme with the monitor flag; false when the file could not be written.
bool write_config(int monitor_flag);

ColourScheme colour_defaults();
ColourScheme monochrome_defaults();
