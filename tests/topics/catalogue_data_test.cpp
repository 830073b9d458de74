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
     "Work done", -1.0},
    {{"chemistry.energy-change", "", {{"initial volume", 1}, {"final volume", 2}, {"pressure", 1}, {"heat", 500}}},
     "Work done in joules", -101.3},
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
    {{"physics1.wave-numbers", "", {{"wavelength", -1}}}, "The wavelength must be greater than zero."},
    {{"physics1.circular-motion", "", {{"velocity", 3}, {"radius of arc", 0}}}, ""},
    {{"chemistry.van-der-waals", "pressure",
      {{"volume", 0.04}, {"moles", 1}, {"temperature", 300}, {"attraction constant", 3.592}, {"excluded volume", 0.0427}}},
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
