// The values a formula is given, written as a list from slot 0 on.
#pragma once
#include <algorithm>
#include <initializer_list>

#include "solver/description.h"

inline solver::Values v(std::initializer_list<double> list) {
    solver::Values x{};
    std::copy(list.begin(), list.end(), x.begin());
    return x;
}
