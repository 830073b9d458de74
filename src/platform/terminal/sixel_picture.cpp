/*
 * Encodes palette-indexed pixels as a sixel string through libsixel. A dither object carries the
 * VGA palette, an output object passes finished chunks to append, and sixel_encode joins the two.
 * A failed libsixel status gives an empty string, even if some chunks had already arrived.
 */
#include "platform/terminal/sixel_picture.h"

#include <sixel.h>

#include <memory>

#include "platform/graphics/palette.h"

namespace platform {
namespace {

struct DitherRelease {
    void operator()(sixel_dither_t* d) const { sixel_dither_unref(d); }
};
struct OutputRelease {
    void operator()(sixel_output_t* o) const { sixel_output_unref(o); }
};

// priv is the string encode_sixel registers with sixel_output_new, which must live as long as the
// output object.
int append(char* data, int size, void* priv) {
    static_cast<std::string*>(priv)->append(data, std::size_t(size));
    return size;
}

}  // namespace

std::string encode_sixel(const std::vector<std::uint8_t>& pixels, int width, int height) {
    if (width <= 0 || height <= 0 || pixels.size() < std::size_t(width) * std::size_t(height)) return {};
    std::string out;
    sixel_dither_t* raw_dither = nullptr;
    if (SIXEL_FAILED(sixel_dither_new(&raw_dither, int(kVgaPalette.size()), nullptr))) return {};
    const std::unique_ptr<sixel_dither_t, DitherRelease> dither(raw_dither);
    // Three bytes per colour in r, g, b order: colour 2 fills bytes 6 to 8.
    unsigned char palette[3 * kVgaPalette.size()];
    for (std::size_t i = 0; i < kVgaPalette.size(); ++i) {
        palette[3 * i] = static_cast<unsigned char>(kVgaPalette[i].r);
        palette[3 * i + 1] = static_cast<unsigned char>(kVgaPalette[i].g);
        palette[3 * i + 2] = static_cast<unsigned char>(kVgaPalette[i].b);
    }
    sixel_dither_set_palette(dither.get(), palette);
    sixel_dither_set_pixelformat(dither.get(), SIXEL_PIXELFORMAT_PAL8);

    sixel_output_t* raw_output = nullptr;
    if (SIXEL_FAILED(sixel_output_new(&raw_output, append, &out, nullptr))) return {};
    const std::unique_ptr<sixel_output_t, OutputRelease> output(raw_output);
    // Seven-bit controls (ESC P, ESC \): a UTF-8 terminal takes no C1 bytes.
    sixel_output_set_8bit_availability(output.get(), 0);

    // sixel_encode takes a non-const pointer, so it gets a copy, cut to width * height bytes when
    // pixels holds more.
    std::vector<unsigned char> copy(pixels.begin(), pixels.begin() + std::ptrdiff_t(width) * height);
    if (SIXEL_FAILED(sixel_encode(copy.data(), width, height, 0, dither.get(), output.get()))) return {};
    return out;
}

}  // namespace platform
