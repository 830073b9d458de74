/*
 * Turns a mass and up to two lengths into a moment of inertia, through a constant table that pairs
 * a menu text with dimension bits and a formula. The calculator asks for just the dimensions whose
 * bits are set and then calls the formula. One that read a dimension missing from its bits would
 * get the 0.0 default, so the two must agree.
 */
#include "topics/rotational_inertia_bodies.h"

#include <array>

namespace rotational_inertia {

namespace {

constexpr double kTwelfth = 0.08333333333333333;
constexpr double kThird = 0.3333333333333333;

// The menu choice less one is the index here, and the calculator's own actions are numbered from
// 11, so a row added or removed shifts them.
constexpr std::array<Body, 10> kBodies{{
    {"Hoop - center axis", outside_radius,
     [](double m, const Dimensions& d) { return d.outside_radius * d.outside_radius * m; }},
    {"Annular cylinder - cylinder axis", outside_radius | inside_radius,
     [](double m, const Dimensions& d) {
         // With m = 2, Ri = 1 and R = 3 this gives (1 + 9) · 1 = 10.
         return (d.inside_radius * d.inside_radius + d.outside_radius * d.outside_radius) * (0.5 * m);
     }},
    {"Solid cylinder or disk - cylinder axis", outside_radius,
     [](double m, const Dimensions& d) { return d.outside_radius * d.outside_radius * m * 0.5; }},
    {"Solid cylinder or disk - central diameter", outside_radius | length,
     [](double m, const Dimensions& d) {
         return kTwelfth * d.length * d.length * m + 0.25 * d.outside_radius * d.outside_radius * m;
     }},
    {"Thin rod - axis through center perp. to length", length,
     [](double m, const Dimensions& d) { return kTwelfth * d.length * d.length * m; }},
    {"Thin rod - axis through end perp. to length", length,
     [](double m, const Dimensions& d) { return kThird * d.length * d.length * m; }},
    {"Solid sphere - any axis", outside_radius,
     [](double m, const Dimensions& d) { return 2.0 * d.outside_radius * d.outside_radius * m * 0.2; }},
    {"Thin Shell - any diameter", outside_radius,
     [](double m, const Dimensions& d) { return 2.0 * d.outside_radius * d.outside_radius * m * kThird; }},
    {"Hoop - any diameter", outside_radius,
     [](double m, const Dimensions& d) { return d.outside_radius * d.outside_radius * m * 0.5; }},
    // A slab of sides W and L about the axis through its centre, square to its face.
    {"Slab - perpendicular axis through the center", width | length,
     [](double m, const Dimensions& d) { return (d.width * d.width + d.length * d.length) * kTwelfth * m; }},
}};

}  // namespace

std::span<const Body> bodies() { return kBodies; }

// Squaring makes the sign of the distance irrelevant: I = 10, m = 2 and d = −3 give 28.
double parallel_axis(double inertia, double mass, double distance) { return inertia + distance * distance * mass; }

}  // namespace rotational_inertia
