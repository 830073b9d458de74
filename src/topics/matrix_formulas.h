// The computations of the two matrix tools, as plain functions from the
// entries (row by row, right-hand side last) to what the tools show.
#pragma once
#include <array>

#include "solver/description.h"

namespace matrix {

using solver::Values;

// Two equations: the solution and what is left when there is none.
enum class System2x3 {
    unique,                // the first variable stands in the last column
    unique_homogeneous,    // the same, and it is zero
    zero_matrix,           // no coefficient and nothing on the right
    homogeneous_infinite,  // one equation left over, with nothing on its right
    dependent_infinite,    // one equation left over, the other one a multiple of it
    no_solution,           // the second row reduces to 0 = a non-zero number
};

struct Solved2x3 {
    std::array<std::array<double, 3>, 2> final{};  // the reduced matrix
    std::array<std::array<double, 2>, 2> inverse{};
    double determinant = 0.0;
    System2x3 system = System2x3::unique;
    bool has_inverse = false;
};
Solved2x3 solve_2x3(const Values& entries);

struct Reduced3x4 {
    std::array<std::array<double, 4>, 3> echelon{};  // after the forward steps
    std::array<std::array<double, 4>, 3> reduced{};  // after the backward steps
    std::array<std::array<double, 3>, 3> inverse{};
    double determinant = 0.0;  // from the entered values
    bool has_inverse = false;
};
Reduced3x4 reduce_3x4(const Values& entries);

}  // namespace matrix
