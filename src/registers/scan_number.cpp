#include "registers/scan_number.h"

#include <cmath>

#include "common/number_format.h"

std::optional<double> scan_number(std::string_view text, std::size_t& pos) {
    std::size_t start = pos;
    while (start < text.size() && is_c_space(text[start])) ++start;
    const std::size_t length = number_prefix_length(text.substr(start));
    if (length == 0) return std::nullopt;
    const double value = c_atof(text.substr(start, length));
    if (!std::isfinite(value)) return std::nullopt;
    pos = start + length;
    return value;
}
