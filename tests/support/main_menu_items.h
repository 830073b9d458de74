// The main menu's twenty items as a person reads them, for tests that draw
// or drive the menu.
#pragma once
#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 20> kMainMenuItems = {
    "Physics - Level 1",   "Physics - Level 2",     "Chemistry",
    "Conversion Utility",  "Formula-Constant List", "Electrostatics/Dynamics",
    "Ohmwise",             "Math Functions",        "Optics",
    "Relativity",          "Utility",               "Graph JFET Trans. Curve",
    "SV Calculator",       "MoleKit",               "Rotational Effects",
    "Quantum Physics",     "Control Systems",       "Drifter (screen saver)",
    "Program Information", "Exit Program",
};
