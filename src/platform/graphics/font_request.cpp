/*
 * Reads a font option string in one pass, one letter at a time, with a shared index that each
 * option moves past its own argument. Options may come in any order, a repeated one overrides the
 * earlier, and the first unreadable one rejects the whole string.
 */
#include "platform/graphics/font_request.h"

#include <cctype>

#include "common/number_format.h"

namespace platform {
namespace {


// Digits from `at` on; none when there are none or they are too many for a size.
std::optional<int> size_at(std::string_view s, std::size_t& at) {
    int value = 0;
    const std::size_t first = at;
    while (at < s.size() && is_c_digit(s[at])) {
        value = value * 10 + (s[at++] - '0');
        // Checked after each digit, so the value stays far below overflow however long the run of
        // digits is.
        if (value > 9999) return std::nullopt;
    }
    if (at == first) return std::nullopt;
    return value;
}

}  // namespace

std::optional<FontRequest> parse_font_request(std::string_view options) {
    FontRequest r;
    for (std::size_t at = 0; at < options.size();) {
        const char option = c_lower(options[at++]);
        switch (option) {
            case 't': {
                if (at >= options.size() || options[at] != '\'') return std::nullopt;
                const std::size_t close = options.find('\'', at + 1);
                if (close == std::string_view::npos) return std::nullopt;
                r.typeface.clear();
                for (char c : options.substr(at + 1, close - at - 1)) r.typeface += c_lower(c);
                at = close + 1;
                break;
            }
            case 'h':
            case 'w':
            case 'n': {
                // Leaves the index on the first character after the digits: in "h20b" the loop
                // goes on at b. A size of 0 reads the same as one not asked for.
                const auto value = size_at(options, at);
                if (!value) return std::nullopt;
                if (option == 'h') r.height = *value;
                if (option == 'w') r.width = *value;
                break;
            }
            case 'b': r.best_fit = true; break;
            case 'f':
            case 'p':
            case 'r':
            case 'v':
            case ' ': break;
            default: return std::nullopt;
        }
    }
    return r;
}

}  // namespace platform
