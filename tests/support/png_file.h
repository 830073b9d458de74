// Pictures as PNG files a person can open, in the 16 colours of the palette.
#pragma once
#include <filesystem>

#include "platform/graphics/framebuffer.h"

// False when the file cannot be written.
bool write_png(const std::filesystem::path& file, const platform::Framebuffer& picture);

// Where the tests leave their pictures (the build folder's pictures/).
std::filesystem::path picture_folder();
