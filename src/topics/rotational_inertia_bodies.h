// The ten bodies of the rotational inertia calculator: the dimensions each
// needs and its inertia about the axis its name gives.
#pragma once
#include <cstddef>
#include <span>
#include <string_view>

namespace rotational_inertia {

// The dimensions a body may need, in metres.
struct Dimensions {
    double outside_radius = 0.0;  // R
    double inside_radius = 0.0;   // Ri
    double width = 0.0;           // W
    double length = 0.0;          // L
};

// Which dimensions a body asks for (bits).
enum Needs : unsigned { outside_radius = 1, inside_radius = 2, width = 4, length = 8 };

struct Body {
    std::string_view item;  // its text in the calculator's menu
    unsigned needs;
    double (*inertia)(double mass, const Dimensions& d);  // kg·m²
    // The catalogue: the body's own ID and its formula as a student reads it.
    std::string_view id;
    std::string_view formula;
};

// In menu order, items 1 to 10.
inline constexpr std::size_t kBodyCount = 10;
std::span<const Body> bodies();

// I + m d²: the inertia about a parallel axis at distance d from the one of I.
double parallel_axis(double inertia, double mass, double distance);

}  // namespace rotational_inertia
