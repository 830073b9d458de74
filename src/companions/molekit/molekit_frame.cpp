/*
 * Draws the shared companion frame under the MoleKit title.
 */
#include "companions/molekit/molekit_frame.h"

#include "companions/base/companion_frame.h"

void draw_molekit_frame(std::string_view keys) { draw_companion_frame(kMolekitTitle, keys); }
