// The values a formula is given, written as a list: the first slots in
// order, the rest 0.0.
#pragma once
#include <algorithm>
#include <initializer_list>

#include "solver/description.h"

inline solver::Values values_of(std::initializer_list<double> list) {
    solver::Values x{};
    std::copy(list.begin(), list.end(), x.begin());
    return x;
}
