// The formulas of Optics, as plain functions from the values entered to the
// results, with the table of refractive indexes; the slots name where each
// value stands.
#pragma once
#include <optional>
#include <string_view>

#include "solver/description.h"
#include "topics/constants.h"

namespace optics {

using solver::Solved;
using solver::Values;
using topics::kAngstromsPerMetre;
using topics::kDegreesPerRadian;
using topics::kSpeedOfLight;

namespace reflection {
enum : std::size_t { n1, n2 };                // entered: the ray goes from medium 1 into medium 2
enum : std::size_t { radians, degrees };      // results
}
// sin θc = n2 / n1, for n2 below n1
Solved critical_angle(std::size_t, const Values& x);
// tan θB = n2 / n1
Solved brewster_angle(std::size_t, const Values& x);

namespace interference {
enum : std::size_t { slit_distance, screen_distance, wavelength };  // entered
enum : std::size_t { max_angle, max_degrees, min_angle, min_degrees, max_distance, min_distance };  // results
}
// The first maximum (d sin θ = λ) and minimum (d sin θ = λ/2) of a double slit
Solved double_slit(std::size_t, const Values& x);

namespace rayleigh {
enum : std::size_t { wavelength, diameter, separation };  // the variable menu's order
enum : std::size_t { solved, in_other_units };            // results: degrees or ångströms besides
enum : std::size_t { angstroms = 3, degrees };            // the same, each in its own slot
}
// θ = 1.22 λ / D
Solved rayleigh_criterion(std::size_t unknown, const Values& x);
// The solver's formula: the same, with the wavelength's ångströms and the
// angle's degrees each in a slot of its own.
Solved rayleigh_solver(std::size_t unknown, const Values& x);

namespace medium { enum : std::size_t { index, speed }; }
// v = c / n
Solved speed_in_medium(std::size_t unknown, const Values& x);

// A material of the index menu, for yellow light (589 nm); the last item
// lets the user type an index.
struct Material {
    std::string_view menu_text;
    std::optional<double> index;
};

inline constexpr Material kMaterials[] = {
    {"Vacumn", 1.0},
    {"Air (STP)", 1.00029},
    {"Water 20°C", 1.33},
    {"Acetone", 1.36},
    {"Fused Quartz", 1.46},
    {"30% Sugar soln", 1.38},  // 1.49 is the index of an 80 % solution
    {"Zinc Crown", 1.517},
    {"Sodium Chloride", 1.54},
    {"Polystyrene", 1.55},
    {"Light Flint", 1.575},
    {"Heavy Flint Glass", 1.65},
    {"Sapphire", 1.77},
    {"Heaviest Flint Glass", 1.89},
    {"Diamond", 2.42},
    {"Enter your own", std::nullopt},
};

// The constants, as the formula list shows them.
inline constexpr double kRayleighFactor = 1.22;       // first zero of the Airy disc
inline constexpr double kOneOverRayleighFactor = 0.819672131147541;
inline constexpr double kHalfOrder = 0.5;      // the minimum lies half an order out

}  // namespace optics
