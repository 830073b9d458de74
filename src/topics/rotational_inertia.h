// The rotational inertia calculator: one mass and one inertia kept for the
// visit, ten bodies, the parallel-axis step and the save to a register.
#pragma once
#include <array>
#include <string_view>

#include "topics/rotational_inertia_bodies.h"

namespace rotational_inertia {

// A value asked on the entry row under the menu (row 21), the row cleared
// for it: its text, its field and the unit echoed behind the typed value.
// Each field and its unit fit before the frame.
struct EntryRowField {
    std::string_view label;
    int label_col, field_col;
    std::string_view unit;
};
inline constexpr int kEntryRow = 21;
inline constexpr EntryRowField kMassField{"Enter mass of object (kg) :", 5, 33, " kg"};
inline constexpr EntryRowField kDistanceField{"Enter perpendicular distance (m) :", 5, 41, " meters"};

// The dimensions a body needs, in the order they are asked.
struct DimensionField {
    unsigned need;
    EntryRowField field;
    double Dimensions::*value;
};
inline constexpr std::array<DimensionField, 4> kDimensionFields{{
    {outside_radius, {"Enter outside radius (m)  :", 32, 59, " meters"}, &Dimensions::outside_radius},
    {inside_radius, {"Enter inside radius  (m)  :", 5, 33, " meters"}, &Dimensions::inside_radius},
    {width, {"Enter width  (m) :", 40, 59, " meters"}, &Dimensions::width},
    {length, {"Enter length (m) :", 5, 24, " meters"}, &Dimensions::length},
}};

}  // namespace rotational_inertia

void rotational_inertia_menu();
