// The graphics adapter's modes and pixel positions, as the kit names them:
// the layers above the platform reach these small types here, never in the
// graphics folder.
#pragma once
#include "platform/graphics/framebuffer.h"
#include "platform/graphics/graphics_adapter.h"
