/*
 * Turns a framebuffer of palette indices into an 8-bit RGB PNG with libpng, and supplies the
 * folder for such pictures. The file handle and the libpng structures belong to local objects, so
 * each way out of write_png releases them.
 */
#include "support/png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/graphics/palette.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// info is built from png, so their order matters. If either creation fails info is null, which
// lets write_png test that one pointer.
struct PngWriter {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    ~PngWriter() { png_destroy_write_struct(&png, &info); }
};

}  // namespace

bool write_png(const std::filesystem::path& file, const platform::Framebuffer& picture) {
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
    if (!out) return false;
    PngWriter w;
    if (!w.info) return false;
    std::vector<png_byte> row(std::size_t(picture.width()) * 3);
    // libpng reports an error in the calls below by jumping back here. out, w and row are made
    // before this point, so returning false still destroys them.
    if (setjmp(png_jmpbuf(w.png))) return false;
    png_init_io(w.png, out.get());
    png_set_IHDR(w.png, w.info, png_uint_32(picture.width()), png_uint_32(picture.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Unfiltered rows: a few lines of any language read them back.
    png_set_filter(w.png, 0, PNG_FILTER_NONE);
    png_write_info(w.png, w.info);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const platform::Rgb c = platform::kVgaPalette[picture.at(x, y)];
            // Three bytes for each pixel: x = 2 fills bytes 6, 7 and 8.
            row[std::size_t(x) * 3] = png_byte(c.r);
            row[std::size_t(x) * 3 + 1] = png_byte(c.g);
            row[std::size_t(x) * 3 + 2] = png_byte(c.b);
        }
        png_write_row(w.png, row.data());
    }
    png_write_end(w.png, nullptr);
    return true;
}

std::filesystem::path picture_folder() {
    const std::filesystem::path folder = SOLVARIUM_PICTURE_DIR;
    std::error_code ec;
    // The error_code form does not throw; a folder that could not be made shows up when write_png
    // returns false.
    std::filesystem::create_directories(folder, ec);
    return folder;
}
