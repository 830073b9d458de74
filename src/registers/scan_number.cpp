/*
 * Takes register file text apart one field per call, with the caller's position carried from call
 * to call. A numeric prefix is tried first, and the special words only where there is none.
 */
#include "registers/scan_number.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "common/number_format.h"

namespace {

// The words "%lf" takes for values that are no finite number, and "nan"
// with the characters it may carry in brackets ("nan(0x7ff)").
bool non_number_word(std::string_view word) {
    if (!word.empty() && (word[0] == '+' || word[0] == '-')) word.remove_prefix(1);
    const std::string lower = c_lower(word);
    static constexpr std::array<std::string_view, 3> kWords = {"inf", "infinity", "nan"};
    if (std::find(kWords.begin(), kWords.end(), lower) != kWords.end()) return true;
    return lower.starts_with("nan(") && lower.ends_with(")");
}

}  // namespace

ScannedField scan_field(std::string_view text, std::size_t& pos) {
    std::size_t start = pos;
    while (start < text.size() && is_c_space(text[start])) ++start;
    if (const std::size_t length = number_prefix_length(text.substr(start)); length > 0) {
        const double value = c_atof(text.substr(start, length));
        pos = start + length;
        // A number such as 1e999 is too large for a double, yet pos has already moved past it, so
        // the caller can go on with the next field.
        if (!std::isfinite(value)) return {ScannedField::Kind::unholdable};
        return {ScannedField::Kind::number, value};
    }
    std::size_t end = start;
    while (end < text.size() && !is_c_space(text[end])) ++end;
    // Returning before pos is assigned leaves it ahead of the skipped white space too.
    if (!non_number_word(text.substr(start, end - start))) return {};
    pos = end;
    return {ScannedField::Kind::unholdable};
}
