#include "winkit/config.h"

// Placeholder until this piece is built.
int read_config() { return 1; }
std::string config_line(int, const ColourScheme&) { return {}; }
bool write_config(int) { return false; }
ColourScheme colour_defaults() { return {}; }
ColourScheme monochrome_defaults() { return {}; }
