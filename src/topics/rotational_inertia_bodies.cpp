#include "topics/rotational_inertia_bodies.h"

#include <array>

namespace rotational_inertia {

namespace {

constexpr double kTwelfth = 0.08333333333333333;
constexpr double kThird = 0.3333333333333333;

constexpr std::array<Body, kBodyCount> kBodies{{
    {"Hoop - center axis", outside_radius,
     [](double m, const Dimensions& d) { return d.outside_radius * d.outside_radius * m; },
     "physics2.inertia-hoop", "I = m·R²"},
    {"Annular cylinder - cylinder axis", outside_radius | inside_radius,
     [](double m, const Dimensions& d) {
         // With m = 2, Ri = 1 and R = 3 this gives (1 + 9) · 1 = 10.
         return (d.inside_radius * d.inside_radius + d.outside_radius * d.outside_radius) * (0.5 * m);
     },
     "physics2.inertia-annular-cylinder", "I = m·(Ri² + R²)/2"},
    {"Solid cylinder or disk - cylinder axis", outside_radius,
     [](double m, const Dimensions& d) { return d.outside_radius * d.outside_radius * m * 0.5; },
     "physics2.inertia-solid-cylinder", "I = m·R²/2"},
    {"Solid cylinder or disk - central diameter", outside_radius | length,
     [](double m, const Dimensions& d) {
         return kTwelfth * d.length * d.length * m + 0.25 * d.outside_radius * d.outside_radius * m;
     },
     "physics2.inertia-solid-cylinder-diameter", "I = m·R²/4 + m·L²/12"},
    {"Thin rod - axis through center perp. to length", length,
     [](double m, const Dimensions& d) { return kTwelfth * d.length * d.length * m; },
     "physics2.inertia-rod-centre", "I = m·L²/12"},
    {"Thin rod - axis through end perp. to length", length,
     [](double m, const Dimensions& d) { return kThird * d.length * d.length * m; },
     "physics2.inertia-rod-end", "I = m·L²/3"},
    {"Solid sphere - any axis", outside_radius,
     [](double m, const Dimensions& d) { return 2.0 * d.outside_radius * d.outside_radius * m * 0.2; },
     "physics2.inertia-solid-sphere", "I = 2·m·R²/5"},
    {"Thin Shell - any diameter", outside_radius,
     [](double m, const Dimensions& d) { return 2.0 * d.outside_radius * d.outside_radius * m * kThird; },
     "physics2.inertia-thin-shell", "I = 2·m·R²/3"},
    {"Hoop - any diameter", outside_radius,
     [](double m, const Dimensions& d) { return d.outside_radius * d.outside_radius * m * 0.5; },
     "physics2.inertia-hoop-diameter", "I = m·R²/2"},
    // A slab of sides W and L about the axis through its centre, square to its face.
    {"Slab - perpendicular axis through the center", width | length,
     [](double m, const Dimensions& d) { return (d.width * d.width + d.length * d.length) * kTwelfth * m; },
     "physics2.inertia-slab", "I = m·(W² + L²)/12"},
}};

}  // namespace

std::span<const Body> bodies() { return kBodies; }

// Squaring makes the sign of the distance irrelevant: I = 10, m = 2 and d = −3 give 28.
double parallel_axis(double inertia, double mass, double distance) { return inertia + distance * distance * mass; }

}  // namespace rotational_inertia
