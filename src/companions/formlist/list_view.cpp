/*
 * Moves the first line shown, clamped from 0 to last_top(); signed arithmetic keeps scrolling up
 * from wrapping.
 */
#include "companions/formlist/list_view.h"

#include <algorithm>

namespace formlist {

void ListView::scroll(long by) {
    const long moved = static_cast<long>(top_) + by;
    top_ = static_cast<std::size_t>(std::clamp(moved, 0L, static_cast<long>(last_top())));
}

void ListView::show_from(std::size_t line) { top_ = std::min(line, last_top()); }

}  // namespace formlist
