// The catalogue's solvers run as the command line runs them: each found by
// its ID, given its values by their names, and its results read by their
// names. The expected values were worked out apart, with python3.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalogue_test_support.h"

namespace {

using namespace catalogue_test;

struct Case {
    Typed typed;
    std::string_view result;
    double expected;
};

// Names are written as a student would type them: any case.
const Case kCases[] = {
    // Physics - Level 1
    {{"physics1.newton", "force", {{"mass", 2}, {"acceleration", -9.8}}}, "Force", -19.6},
    {{"physics1.newton", "mass", {{"force", 10}, {"acceleration", 4}}}, "Mass", 2.5},
    {{"physics1.momentum", "velocity", {{"momentum", 12}, {"mass", 3}}}, "Velocity", 4.0},
    {{"physics1.hooke", "distance", {{"force", -10}, {"spring constant", 5}}}, "Distance", 2.0},
    {{"physics1.hooke", "spring constant", {{"force", -10}, {"distance", 2}}}, "Spring Constant", 5.0},
    {{"physics1.wave-numbers", "", {{"wavelength", 2}}}, "Wave number", 0.5},
    {{"physics1.wave-numbers", "", {{"wavelength", 2}}}, "Angular wave number", 3.141592653589793},
    {{"physics1.wave-numbers", "", {{"wavelength", 2}}}, "Frequency", 149896229.0},
    {{"physics1.wave-numbers", "", {{"wavelength", 2}}}, "Period", 6.671281903963041e-09},
    {{"physics1.wave-velocity", "", {{"string tension", 100}, {"length of string", 2}, {"mass of string", 0.02}}},
     "Wave velocity", 100.0},
    {{"physics1.wave-velocity", "", {{"string tension", 100}, {"length of string", 2}, {"mass of string", 0.02}}},
     "Linear density", 0.01},
    {{"physics1.wave-velocity", "", {{"string tension", 100}, {"linear density", 0.01}, {"length of string", 2}}},
     "Travel time of pulse", 0.02},
    {{"physics1.circular-motion", "", {{"velocity", 3}, {"radius of arc", 2}}}, "Centripetal acceleration", 4.5},
    // Physics - Level 2
    {{"physics2.kinematics1", "initial velocity", {{"time", 2}, {"acceleration", 3}, {"final velocity", 10}}},
     "Initial Velocity", 4.0},
    {{"physics2.kinematics1", "time", {{"initial velocity", 4}, {"acceleration", 3}, {"final velocity", 10}}}, "Time",
     2.0},
    {{"physics2.kinematics1", "final velocity", {{"time", 2}, {"initial velocity", 4}, {"acceleration", 3}}},
     "Final Velocity", 10.0},
    {{"physics2.kinematics2", "displacement", {{"time", 2}, {"initial velocity", 3}, {"acceleration", 4}}},
     "Displacement", 14.0},
    {{"physics2.kinematics2", "acceleration", {{"time", 2}, {"initial velocity", 3}, {"displacement", 14}}},
     "Acceleration", 4.0},
    {{"physics2.kinematics2", "initial velocity", {{"time", 2}, {"acceleration", 4}, {"displacement", 14}}},
     "Initial Velocity", 3.0},
    // Roots -1 and 1: the time is the one after the start.
    {{"physics2.kinematics2", "time", {{"initial velocity", 0}, {"acceleration", -9.8}, {"displacement", -4.9}}},
     "Time", 1.0},
    {{"physics2.kinematics2", "time", {{"initial velocity", 10}, {"acceleration", -9.8}, {"displacement", 10}}},
     "Complex times", 1.0},
    {{"physics2.kinematics2", "time", {{"initial velocity", 10}, {"acceleration", -9.8}, {"displacement", 10}}},
     "First time", 1.0204081632653061},
    {{"physics2.kinematics2", "time", {{"initial velocity", 10}, {"acceleration", -9.8}, {"displacement", 10}}},
     "Second time", 0.9997917317482358},
    {{"physics2.projectile", "", {{"initial velocity", 10}, {"gravity", 9.8}, {"launch angle", 45}}}, "Range",
     10.204081632653061},
    {{"physics2.projectile", "", {{"initial velocity", 20}, {"gravity", 9.8}, {"launch angle", 30}}}, "Range",
     35.34797566467096},
    {{"physics2.drag", "",
      {{"velocity", 10}, {"density", 1.2}, {"cross-sectional area", 0.5}, {"drag coefficient", 0.8}}},
     "Drag Force", 24.0},
    {{"physics2.doppler", "", {{"detector speed", 10}, {"source speed", 20}, {"frequency of source", 1000}}},
     "Observed frequency moving away", 917.3553719008265},
    {{"physics2.doppler", "", {{"detector speed", 10}, {"source speed", 20}, {"frequency of source", 1000}}},
     "Observed frequency moving toward", 1092.8792569659443},
    {{"physics2.mechanical-energy", "", {{"mass", 2}, {"gravity", 9.8}, {"height", 10}, {"velocity", 3}}},
     "Mechanical Energy", 205.0},
    {{"physics2.kinetic-energy", "velocity", {{"kinetic energy", 50}, {"mass", 4}}}, "Velocity", 5.0},
    {{"physics2.kinetic-energy", "mass", {{"kinetic energy", 50}, {"velocity", 5}}}, "Mass", 4.0},
    {{"physics2.angular-frequency", "spring constant", {{"angular frequency", 2}, {"mass", 3}}}, "Spring Constant",
     12.0},
    {{"physics2.angular-frequency", "spring constant", {{"angular frequency", 2}, {"mass", 3}}}, "Period",
     3.141592653589793},
    {{"physics2.angular-frequency", "angular frequency", {{"spring constant", 12}, {"mass", 3}}}, "Angular Frequency",
     2.0},
    {{"physics2.spring-work", "", {{"initial location", 0.1}, {"final location", 0}, {"spring constant", 100}}},
     "Work done by the spring", 0.5},
    {{"physics2.particle-work", "", {{"initial velocity", 0}, {"final velocity", 10}, {"mass", 2}}}, "Work done",
     100.0},
    {{"physics2.particle-work", "", {{"initial velocity", 0}, {"final velocity", 10}, {"mass", 2}}},
     "Work done in MeV", 624219725343320.9},
    {{"physics2.potential-energy", "", {{"mass", 2}, {"gravity", 9.8}, {"height", 10}}}, "Potential Energy", 196.0},
    {{"physics2.gravitational", "",
      {{"mass of object one", 1000}, {"mass of object two", 2000}, {"distance between particles", 2}}},
     "Gravitational Force", 3.335e-05},
    // 1 kg at (0,0), 3 kg at (4,8), no third particle.
    {{"physics2.centre-of-mass", "", {{"mass 1", 1}, {"mass 2", 3}, {"x distance 2", 4}, {"y distance 2", 8}}},
     "Centre of mass X", 3.0},
    {{"physics2.centre-of-mass", "", {{"mass 1", 1}, {"mass 2", 3}, {"x distance 2", 4}, {"y distance 2", 8}}},
     "Centre of mass Y", 6.0},
    {{"physics2.centre-of-mass", "", {{"mass 1", 1}, {"mass 3", 3}, {"x distance 3", 4}, {"y distance 3", 8}}},
     "Sum of m·y", 24.0},
    {{"physics2.centre-of-mass", "", {{"mass 1", 1}, {"mass 2", 1}, {"mass 3", 2}}}, "Mass total", 4.0},
    {{"physics2.rotational-inertia", "",
      {{"inertia about the centre of mass", 0.2}, {"mass", 2}, {"perpendicular distance", 1}}},
     "Inertia about the parallel axis", 2.2},
    {{"physics2.inertia-hoop", "", {{"mass", 2}, {"outside radius", 3}}}, "Inertia", 18.0},
    {{"physics2.inertia-annular-cylinder", "", {{"mass", 2}, {"outside radius", 0.5}, {"inside radius", 0.3}}},
     "Inertia", 0.34},
    {{"physics2.inertia-solid-cylinder", "", {{"mass", 2}, {"outside radius", 1}}}, "Inertia", 1.0},
    {{"physics2.inertia-solid-cylinder-diameter", "", {{"mass", 12}, {"outside radius", 1}, {"length", 2}}}, "Inertia",
     7.0},
    {{"physics2.inertia-rod-centre", "", {{"mass", 12}, {"length", 1}}}, "Inertia", 1.0},
    {{"physics2.inertia-rod-end", "", {{"mass", 3}, {"length", 2}}}, "Inertia", 4.0},
    {{"physics2.inertia-solid-sphere", "", {{"mass", 2}, {"outside radius", 0.5}}}, "Inertia", 0.2},
    {{"physics2.inertia-thin-shell", "", {{"mass", 3}, {"outside radius", 1}}}, "Inertia", 2.0},
    {{"physics2.inertia-hoop-diameter", "", {{"mass", 2}, {"outside radius", 1}}}, "Inertia", 1.0},
    {{"physics2.inertia-slab", "", {{"mass", 12}, {"width", 1}, {"length", 1}}}, "Inertia", 2.0},
    // Chemistry
    {{"chemistry.ideal-gas", "volume", {{"pressure", 1}, {"moles", 1}, {"temperature", 273.15}}}, "Volume",
     22.414688999999996},
    {{"chemistry.ideal-gas", "temperature", {{"pressure", 1}, {"volume", 22.414}, {"moles", 1}}}, "Temperature",
     273.14160370460644},
    {{"chemistry.van-der-waals", "pressure",
      {{"volume", 1}, {"moles", 1}, {"temperature", 300}, {"attraction constant", 3.592}, {"excluded volume", 0.0427}}},
     "Pressure", 22.124076465057975},
    {{"chemistry.van-der-waals", "pressure",
      {{"volume", 1}, {"moles", 1}, {"temperature", 300}, {"attraction constant", 3.592}, {"excluded volume", 0.0427}}},
     "Ideal gas pressure", 24.618},
    {{"chemistry.van-der-waals", "temperature",
      {{"pressure", 10}, {"volume", 1}, {"moles", 1}, {"attraction constant", 3.592}, {"excluded volume", 0.0427}}},
     "Temperature", 158.56229100658058},
    {{"chemistry.van-der-waals", "temperature",
      {{"pressure", 10}, {"volume", 1}, {"moles", 1}, {"attraction constant", 3.592}, {"excluded volume", 0.0427}}},
     "Ideal gas temperature", 121.86205215695833},
    {{"chemistry.rms-velocity", "urms", {{"molar mass", 28}, {"temperature", 300}}}, "Urms", 516.9640081420424},
    {{"chemistry.rms-velocity", "molar mass", {{"urms", 500}, {"temperature", 300}}}, "Molar mass", 29.9322},
    {{"chemistry.rms-velocity", "temperature", {{"urms", 500}, {"molar mass", 28}}}, "Temperature",
     280.63423336741033},
    {{"chemistry.energy-change", "", {{"initial volume", 1}, {"final volume", 2}, {"pressure", 1}, {"heat", 500}}},
     "Work done on the gas", -1.0},
    {{"chemistry.energy-change", "", {{"initial volume", 1}, {"final volume", 2}, {"pressure", 1}, {"heat", 500}}},
     "Work done on the gas in joules", -101.3},
    {{"chemistry.energy-change", "", {{"initial volume", 1}, {"final volume", 2}, {"pressure", 1}, {"heat", 500}}},
     "Energy change", 398.7},
};

TEST(CatalogueData, EachSolverGivesTheResultsWorkedOutApart) {
    for (const Case& c : kCases) {
        const std::string what = std::string(c.typed.id) + " " + std::string(c.result);
        const Description* d = described(c.typed.id);
        ASSERT_NE(d, nullptr) << what;
        ASSERT_NE(d->formula, nullptr) << what;
        const auto [unknown, x] = entered(*d, c.typed);
        const std::optional<std::size_t> slot = result_slot(*d, unknown, c.result);
        ASSERT_TRUE(slot.has_value()) << what << ": no result of that name";
        const solver::Solved s = d->formula(unknown, x);
        ASSERT_TRUE(s.has(*slot)) << what;
        EXPECT_NEAR(s.results[*slot], c.expected, 1e-12 * std::fabs(c.expected)) << what;
    }
}

// Refusals come from the formula itself, as the screen shows them.
struct Refusal {
    Typed typed;
    std::string_view message;  // empty: the divide-by-zero box
};

const Refusal kRefusals[] = {
    {{"physics1.newton", "acceleration", {{"force", 10}, {"mass", 0}}}, ""},
    {{"physics1.wave-numbers", "", {{"wavelength", -1}}}, "The wavelength can not be negative."},
    {{"physics1.circular-motion", "", {{"velocity", 3}, {"radius of arc", 0}}}, ""},
    {{"physics2.kinematics1", "acceleration", {{"time", 0}, {"initial velocity", 4}, {"final velocity", 10}}}, ""},
    {{"physics2.kinetic-energy", "velocity", {{"kinetic energy", -50}, {"mass", 4}}},
     "The kinetic energy can not be negative."},
    {{"physics2.gravitational", "", {{"mass of object one", 1}, {"mass of object two", 1}}}, ""},
    {{"physics2.centre-of-mass", "", {{"x distance 1", 4}}}, "Error - The mass total is zero !"},
    {{"chemistry.van-der-waals", "pressure",
      {{"volume", 0.04}, {"moles", 1}, {"temperature", 300}, {"attraction constant", 3.592},
       {"excluded volume", 0.0427}}},
     "The volume must exceed n·b (moles times b)."},
    {{"chemistry.rms-velocity", "urms", {{"molar mass", 0}, {"temperature", 300}}}, ""},
};

TEST(CatalogueData, RefusalsAreTheFormulasOwn) {
    for (const Refusal& r : kRefusals) {
        const Description* d = described(r.typed.id);
        ASSERT_NE(d, nullptr) << r.typed.id;
        const auto [unknown, x] = entered(*d, r.typed);
        const solver::Solved s = d->formula(unknown, x);
        EXPECT_TRUE(s.refused()) << r.typed.id;
        if (r.message.empty()) EXPECT_GT(s.by_zero_boxes, 0) << r.typed.id;
        else EXPECT_EQ(s.message, r.message) << r.typed.id;
    }
}

}  // namespace
