// The values entered into a formula, written as a list in slot order.
#pragma once
#include <algorithm>
#include <initializer_list>

#include "solver/description.h"

inline solver::Values v(std::initializer_list<double> list) {
    solver::Values x{};
    std::copy(list.begin(), list.end(), x.begin());
    return x;
}
