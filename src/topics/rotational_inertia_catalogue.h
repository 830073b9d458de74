// The rotational inertia calculator in the catalogue: its parallel-axis step
// as the solver of its menu item, and each of its bodies as a description of
// its own (no screen: the calculator's menu is theirs).
#pragma once
#include <array>
#include <cstddef>

#include "solver/description.h"
#include "topics/rotational_inertia_bodies.h"

namespace rotational_inertia {

using solver::Named;

// I = Icm + m·d², over the inertia about the parallel axis through the
// centre of mass.
namespace axis { enum : std::size_t { inertia, mass, distance }; }
solver::Solved parallel_axis_formula(std::size_t, const solver::Values& x);

inline constexpr std::string_view kParallelAxisFormulas[] = {
    "I = Icm + m·d²   (parallel axis; the inertia of each body: physics2.inertia-...)",
};
inline constexpr Named kParallelAxisInputs[] = {
    {axis::inertia, "Inertia about the centre of mass", "Icm", "kg·m²"},
    {axis::mass, "Mass", "m", "kg"},
    {axis::distance, "Perpendicular distance", "d", "m"},
};
inline constexpr Named kParallelAxisOutputs[] = {{0, "Inertia about the parallel axis", "I", "kg·m²"}};

// The bodies in the calculator's menu order.
extern const std::array<const solver::Description*, kBodyCount> kBodyDescriptions;

}  // namespace rotational_inertia
