// The rotational inertia calculator: one mass and one inertia kept for the
// visit, ten bodies, the parallel-axis step and the save to a register.
#pragma once
#include <array>
#include <string_view>

namespace rotational_inertia {

// A value asked on the entry row under the menu (row 21), the row cleared
// for it: its text, its field and the unit echoed behind the typed value.
struct EntryRowField {
    std::string_view label;
    int label_col, field_col;
    std::string_view unit;
};
inline constexpr int kEntryRow = 21;
// The mass, the outside radius, the inside radius, the width, the length and
// the perpendicular distance. A field and its unit fit before the frame.
inline constexpr std::array<EntryRowField, 6> kEntryRowFields{{
    {"Enter mass of object (kg) :", 5, 33, " kg"},
    {"Enter outside radius (m)  :", 32, 59, " meters"},
    {"Enter inside radius  (m)  :", 5, 33, " meters"},
    {"Enter width  (m) :", 40, 59, " meters"},
    {"Enter length (m) :", 5, 24, " meters"},
    {"Enter perpendicular distance (m) :", 5, 41, " meters"},
}};

}  // namespace rotational_inertia

void rotational_inertia_menu();
