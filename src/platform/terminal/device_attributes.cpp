/*
 * Scans a byte buffer for a finished reply and cuts it out, leaving the bytes before and after it
 * joined in their order.
 */
#include "platform/terminal/device_attributes.h"

#include <algorithm>

namespace platform {

std::optional<std::vector<int>> take_device_attributes(std::string& bytes) {
    for (std::size_t start = bytes.find("\x1b[?"); start != std::string::npos; start = bytes.find("\x1b[?", start + 1)) {
        std::vector<int> attributes;
        int value = 0;
        bool digits = false;
        for (std::size_t i = start + 3; i < bytes.size(); ++i) {
            const char c = bytes[i];
            if (c >= '0' && c <= '9') {
                // Capped at each digit, so a long run of digits cannot overflow the int.
                value = std::min(value * 10 + (c - '0'), 99999);
                digits = true;
            } else if (c == ';' || c == 'c') {
                // Empty fields are skipped: "62;;4" gives 62 and 4.
                if (digits) attributes.push_back(value);
                value = 0;
                digits = false;
                if (c == 'c') {
                    bytes.erase(start, i + 1 - start);
                    return attributes;
                }
            } else {
                break;  // another sequence that starts alike
            }
        }
    }
    // An unfinished reply stays in bytes untouched, so a later call with more input can complete
    // it.
    return std::nullopt;
}

bool has_sixel_graphics(const std::vector<int>& attributes) {
    return std::find(attributes.begin(), attributes.end(), 4) != attributes.end();
}

}  // namespace platform
