#include "convert/conversion_utility.h"

// Placeholder until this piece is built.
void run_conversion_utility() {}
