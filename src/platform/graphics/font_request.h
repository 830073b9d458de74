// A font request in the option syntax of the graphics library's font
// selection: t'typeface' names the face, hN the height and wN the width in
// pixels, b asks for the best fit when the face cannot be had as asked.
// Letters are taken in any case; other options (f, p, r, v, nN) are read
// and have no effect here.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct FontRequest {
    std::string typeface;  // lower case; empty: any
    int height = 0;        // 0: not asked
    int width = 0;
    bool best_fit = false;
    bool operator==(const FontRequest&) const = default;
};

// None when the options cannot be read (an open quote, a size without digits).
std::optional<FontRequest> parse_font_request(std::string_view options);

}  // namespace platform
