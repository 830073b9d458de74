// A small catalogue of its own for the command-line tests: a solver with a
// choice of the unknown and a default, one straight from its inputs with a
// range, a value asked only at times, results left out or lost to a zero
// divisor, and an explanation with nothing to solve.
#pragma once
#include <cmath>

#include "solver/description.h"
#include "topics/topic_menu.h"

namespace fixture {

using namespace solver;

// F = m·a, solved for any of the three.
inline Solved product(std::size_t unknown, const Values& x) {
    if (unknown == 0) return answer(x[1] * x[2]);
    const double divisor = unknown == 1 ? x[2] : x[1];
    return divisor == 0.0 ? divide_by_zero() : answer(x[0] / divisor);
}

constexpr std::string_view kItems[] = {"Force", "Mass", "Acceleration", "Exit"};
constexpr VariableMenu kMenu{.row = 5, .col = 49, .title = "Variable to Solve", .items = kItems,
                             .clear_bottom = 21, .clear_left = 49, .caption_row = 6};
constexpr Quantity kQuantities[] = {
    {{"SOLVE FOR FORCE", 49}, {12, 10, "Enter Force :", " N"}, {14, 10, "Force        :", " Newtons"}},
    {{"SOLVE FOR MASS", 47}, {10, 10, "Enter Mass :", " kg"}, {17, 10, "Mass         :", " kg"}},
    {{"SOLVE FOR ACCELERATION", 48},
     {.row = 11, .col = 10, .text = "Enter acceleration (9.8) :", .unit = " m/s²",
      .given = DefaultField{37, -9.8, "-9.8 m/s²"}},
     {14, 10, "Acceleration :", " m/s²"}},
};
constexpr Named kProductNames[] = {
    {0, "Force", "F", "N"}, {1, "Mass", "m", "kg"}, {2, "Acceleration", "a", "m/s²"}};
constexpr std::string_view kProductFormulas[] = {"F = m·a"};
constexpr Description kProduct{.subject = "Product", .menu = &kMenu, .quantities = kQuantities,
                               .formula = product, .id = "fixture.product", .formulas = kProductFormulas,
                               .inputs = kProductNames};

// λ given, with a count asked only when λ is 1: f = c/λ, its period, and
// the count times λ when it was asked. λ must lie in (0, 100).
inline Solved wave(std::size_t, const Values& x) {
    if (x[0] == 7.0) return error_line("The wavelength must not be seven.");
    Solved s;
    s.results[0] = 3.0e8 / x[0];
    s.results[1] = x[0] / 3.0e8;
    s.results[2] = x[0] * x[1];
    if (x[0] != 1.0) s.left_out |= 1u << 2;
    if (x[0] == 50.0) s.by_zero |= 1u << 1;
    if (x[0] == 60.0) s.results[0] = HUGE_VAL;
    return s;
}
constexpr OpenRange kBelowHundred{0.0, 100.0, "Too short.", "Too long."};
constexpr Prompt kWavePrompts[] = {
    {.row = 8, .col = 5, .text = "Enter wavelength :", .unit = " m", .slot = 0, .within = &kBelowHundred},
    {.row = 9, .col = 5, .text = "Enter count :", .unit = "", .slot = 1,
     .asked_when = [](const Values& x) { return x[0] == 1.0; }},
};
constexpr ResultLine kWaveResults[] = {
    {10, 5, "Frequency =", " cycles/sec", 0},
    {11, 5, "Period    =", " seconds", 1},
    {12, 5, "Count λ   =", " m", 2},
};
constexpr Named kWaveInputs[] = {{0, "Wavelength", "λ", "m"}, {1, "Count", "", kUnitless}};
constexpr Named kWaveOutputs[] = {{0, "Frequency", "f", "Hz"}, {1, "Period", "T", "s"}, {2, "Length", "L", "m"}};
constexpr std::string_view kWaveFormulas[] = {"f = c/λ", "T = 1/f"};
constexpr Description kWave{.subject = "Wave", .prompts = kWavePrompts, .results = kWaveResults,
                            .formula = wave, .id = "fixture.wave", .formulas = kWaveFormulas,
                            .inputs = kWaveInputs, .outputs = kWaveOutputs};

constexpr Description kExplanation{.subject = "Field", .id = "fixture.field", .title = "The magnetic field"};

constexpr TopicItem kTopicItems[] = {
    solver_item("*Product law", kProduct),
    solver_item(" Dopler Wave", kWave),
    leave_item(" Return to main menu"),
};
constexpr const Description* kAlso[] = {&kExplanation};
constexpr TopicMenu kTopic{.section_title = "> FIXTURE TOPIC <", .notice = "", .items = kTopicItems, .id = "fixture",
                           .also_described = kAlso};
constexpr const TopicMenu* kTopics[] = {&kTopic};

}  // namespace fixture
