/*
 * Computes the stack's moves on copies: the argument is never altered, so a caller can check the
 * result with all_finite before it replaces the real stack.
 */
#include "calculator/stack_ops.h"

#include <algorithm>
#include <cmath>

StackLevels push(const StackLevels& s, double v) {
    StackLevels out{};
    out[0] = v;
    std::copy(s.begin(), s.end() - 1, out.begin() + 1);
    return out;
}

StackLevels drop_with(const StackLevels& s, double r) {
    StackLevels out{};
    // X and Y are both used up: {1, 2, 3, 4, 5} with r = 9 becomes {9, 3, 4, 5, 0}.
    std::copy(s.begin() + 2, s.end(), out.begin() + 1);
    out[0] = r;
    out[4] = 0.0;
    return out;
}

StackLevels set_x(const StackLevels& s, double v) {
    StackLevels out = s;
    out[0] = v;
    return out;
}

StackLevels roll_down(const StackLevels& s) {
    StackLevels out = s;
    std::rotate(out.begin(), out.begin() + 1, out.end());
    return out;
}

StackLevels roll_up(const StackLevels& s) {
    StackLevels out = s;
    // Rotating through reverse iterators moves the other way: {1, 2, 3, 4, 5} becomes {5, 1, 2, 3,
    // 4}.
    std::rotate(out.rbegin(), out.rbegin() + 1, out.rend());
    return out;
}

bool all_finite(const StackLevels& s) {
    return std::all_of(s.begin(), s.end(), [](double v) { return std::isfinite(v); });
}
